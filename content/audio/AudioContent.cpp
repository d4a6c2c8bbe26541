/*
 * Puts together the sound manager with its sources and, separately, the scene object that holds
 * the clips and the level's music.
 */
#include "content/audio/AudioContent.h"

#include "foundation/audio/Audio.h"
#include "foundation/audio/SceneAudio.h"

#include <algorithm>

namespace Gorvane::Content {

using namespace Engine;
using namespace Larkspur;

namespace {

constexpr std::string_view LevelMusic = "M_Arena";
// Below the tenth of a second between the craft reels, each of which is to be heard.
constexpr float SoundRepeatSeconds = 0.05f;

AudioSource* AddSource(Object& Owner, const char* Name) {
    return &Object::Create(Name, &Owner.GetTransform()).AddComponent<AudioSource>();
}

}  // namespace

Audio& AddAudio(Object& Owner) {
    auto& Sounds = Owner.AddComponent<Audio>();
    Sounds.GlobalSoundDelayValue = SoundRepeatSeconds;
    Sounds.SFXSource = AddSource(Owner, "SFXSource");
    Sounds.UISource = AddSource(Owner, "UISource");
    Sounds.MusicSource = AddSource(Owner, "MusicSource");
    // Of the three sources only the music is set to repeat here.
    Sounds.MusicSource->bLoop = true;
    return Sounds;
}

SceneAudio& BuildSceneAudio() {
    auto& Scene = Object::Create("SceneAudio").AddComponent<SceneAudio>();
    Scene.AllClips = AudioClip::LoadManifest();
    // The music is found by name among the loaded clips. If the manifest has no such clip, or is
    // empty, BGMusic is left untouched and the scene object is still returned.
    if (const auto Music = std::ranges::find(Scene.AllClips, LevelMusic, &AudioClip::Name);
        Music != Scene.AllClips.end()) {
        Scene.BGMusic = *Music;
    }
    return Scene;
}

}  // namespace Gorvane::Content
