#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/AudioSource.h"
#include "foundation/audio/StoredVolume.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur {

class SceneAudio;

// Plays sounds by type (the clip "S_Click_02" is of the type "Click"), plays the music and keeps both volumes.
class Audio final : public Engine::Behaviour {
public:
    enum class ESFXType { UI = 0, INGAME = 1 };

    static constexpr int RandomClip = -1;

    // Setting one of these changes the preference only, not the sources.
    static constexpr StoredVolume SFXVolume{"SOUND_VOLUME"};
    static constexpr StoredVolume BGMusicVolume{"BG_MUSIC_VOLUME"};
    // The volumes that the last mute put aside.
    static constexpr StoredVolume LastActiveSFXVolume{"LastActiveSFXVolume"};
    static constexpr StoredVolume LastActiveBGVolume{"LastActiveBGVolume"};

    // Null until Init.
    static inline Engine::Ref<Audio> I;
    static Audio* Get() { return I; }

    // Plays a random clip of the type; false when it is refused or there is no initialised instance.
    static bool Play(std::string_view Sound, ESFXType InType = ESFXType::INGAME);

    // Applies the stored volumes and publishes I.
    void Init();
    void InitSoundTableForScene(const SceneAudio* A);

    // False, silently, while sounds are off, for an unknown type or index, and within the type's repeat interval.
    bool PlaySound(std::string_view Sound, int Index, ESFXType InType);
    // Knows no volume test and no repeat interval.
    void PlaySound(const Engine::AudioClip& Clip);
    // Delay is in game time.
    void PlaySoundWithDelay(std::string Sound, int Index, float Delay);

    float GetSFXVolume() const { return SFXVolume.Get(); }
    float GetBGMusicVolume() const { return BGMusicVolume.Get(); }
    bool IsMuted() const { return GetSFXVolume() == 0; }
    bool IsMusicMuted() const { return GetBGMusicVolume() == 0; }
    // Both store and apply the volume, and end a mute.
    void SetSFXVolume(float Value);
    void SetMusicVolume(float Value);

    void SetBGMusic(const Engine::AudioClip& InMusic);
    void PlayBGMusic(bool bPlay);
    // Changes the sources only, and only those whose stored volume is not 0.
    void TemporaryDisableSounds(bool bDisable);

    // Silence for the length of a full-screen ad. Muting twice, or unmuting what is not muted, changes nothing.
    static void ToggleSFXMute(bool bMute);
    static void ToggleMusicMute(bool bMute);

    Engine::Ref<Engine::AudioSource> SFXSource;
    Engine::Ref<Engine::AudioSource> UISource;
    Engine::Ref<Engine::AudioSource> MusicSource;
    // The least time between two sounds of one type; 0 or below stands for the length of the clip.
    float GlobalSoundDelayValue = 0.1f;

private:
    Engine::AudioSource* GetSource(ESFXType Type) const;
    const Engine::AudioClip* ChooseClip(std::string_view Sound, int Index) const;
    bool PassRepeatGuard(std::string_view Sound, const Engine::AudioClip& Clip);
    Engine::Routine PlayAfter(std::string Sound, int Index, float Delay);

    std::map<std::string, std::vector<Engine::AudioClip>, std::less<>> TypeClipTable;
    // When each type last played, in real time since the scene was loaded: sounds go on while the game is paused.
    std::map<std::string, double, std::less<>> SoundDelayTable;
};

}  // namespace Larkspur
