/*
 * Reads the sound manifest through a JSON mapping of name and length; a failed load becomes an
 * empty list.
 */
#include "engine/render/AudioClip.h"

#include "engine/assets/ConfigAssets.h"

namespace Engine {

ENGINE_DEFINE_JSON_CONFIG(AudioClip, Name, Length)

std::vector<AudioClip> AudioClip::LoadManifest() {
    return ConfigAssets::LoadFile<std::vector<AudioClip>>("manifests/audio.json").value_or(std::vector<AudioClip>());
}

}  // namespace Engine
