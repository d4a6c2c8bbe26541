/*
 * Sorts a scene's clips by the type in their names and plays them by type on request. A request
 * passes the volume test, the clip table and the repeat guard in that order, so a refused sound
 * does not restart its type's interval. Volumes live in the preferences and are copied to the
 * sources; a stored key marks an ad's mute and tells ToggleMute whether there is a volume to bring
 * back. The static calls need Init first, and sounds are found by type only after
 * InitSoundTableForScene.
 */
#include "foundation/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/audio/SceneAudio.h"
#include "foundation/util/ExtensionMethods.h"

namespace Larkspur {

using namespace Engine;

namespace {

// A volume that an ad can mute. The mute is stored too, under MutedKey, so that a run that ended while muted can
// be told from a player who chose silence.
struct FChannel {
    StoredVolume Volume;
    StoredVolume LastActive;
    std::string_view MutedKey;
};

constexpr FChannel Effects{Audio::SFXVolume, Audio::LastActiveSFXVolume, "SFXMutedForAd"};
constexpr FChannel Music{Audio::BGMusicVolume, Audio::LastActiveBGVolume, "BGMutedForAd"};

// Empty for a clip that belongs to no type.
std::string_view GetSoundType(std::string_view ClipName) {
    constexpr std::string_view Prefix = "S_";
    if (!ClipName.starts_with(Prefix)) {
        return {};
    }
    const std::string_view Rest = ClipName.substr(Prefix.size());
    // "S_Click_02" leaves "Click_02" and gives "Click"; "S_Click" has no second underscore and
    // gives "Click" as well. A rest that begins with an underscore is kept whole, as cutting it
    // there would leave an empty type.
    return Rest.starts_with('_') ? Rest : Rest.substr(0, Rest.find('_'));
}

void SetVolume(AudioSource* Source, float Volume) {
    if (Source) {
        Source->Volume = Volume;
    }
}

void SetUnmuted(const FChannel& Channel, AudioSource* Source, float Volume) {
    const Prefs::Batch Together;
    Channel.Volume.Set(Volume);
    Prefs::DeleteKey(Channel.MutedKey);
    SetVolume(Source, Volume);
}

void ToggleMute(const FChannel& Channel, AudioSource* Source, bool bMute) {
    // The stored state is already the one asked for, but the source is still set: this is how Init
    // applies the volumes after an ordinary run.
    if (bMute == Prefs::HasKey(Channel.MutedKey)) {
        SetVolume(Source, Channel.Volume.Get());
    } else if (bMute) {
        const Prefs::Batch Together;
        // The volume must be put aside before the 0 is written. A volume of 0.6 comes back as 0.6,
        // and a player's chosen 0 comes back as 0.
        Channel.LastActive.Set(Channel.Volume.Get());
        Channel.Volume.Set(0);
        Prefs::SetInt(Channel.MutedKey, 1);
        SetVolume(Source, 0);
    } else {
        SetUnmuted(Channel, Source, Channel.LastActive.Get());
    }
}

}  // namespace

bool Audio::Play(std::string_view Sound, ESFXType InType) {
    return I && I->PlaySound(Sound, RandomClip, InType);
}

void Audio::Init() {
    SoundDelayTable.clear();
    I = this;
    // Besides applying the volumes, this lifts the mute of a run that was killed during an ad.
    ToggleSFXMute(false);
    ToggleMusicMute(false);
}

void Audio::InitSoundTableForScene(const SceneAudio* A) {
    TypeClipTable.clear();
    // The times count from the scene's load, so an old one must not stay: a type last played at
    // 300 seconds would be refused until the new scene was as old.
    SoundDelayTable.clear();
    if (!A) {
        Log::Error("Unable to load sounds for Current Scene! " + SceneManager::GetActiveSceneName());
        return;
    }
    for (const AudioClip& Clip : A->AllClips) {
        if (const std::string_view Type = GetSoundType(Clip.Name); !Type.empty()) {
            TypeClipTable[std::string(Type)].push_back(Clip);
        }
    }
    SetBGMusic(A->BGMusic);
    if (MusicSource) {
        A->bSetBGMusicAtStart ? MusicSource->Play() : MusicSource->Stop();
    }
}

bool Audio::PlaySound(std::string_view Sound, int Index, ESFXType InType) {
    AudioSource* Source = GetSource(InType);
    // The effects volume at 0 turns off UI sounds as well, although its level is applied to
    // SFXSource alone.
    if (!Source || IsMuted()) {
        return false;
    }
    const AudioClip* Clip = ChooseClip(Sound, Index);
    if (!Clip || !PassRepeatGuard(Sound, *Clip)) {
        return false;
    }
    Source->PlayOneShot(*Clip);
    return true;
}

void Audio::PlaySound(const AudioClip& Clip) {
    if (SFXSource) {
        SFXSource->PlayOneShot(Clip);
    }
}

void Audio::PlaySoundWithDelay(std::string Sound, int Index, float Delay) {
    StartRoutine(PlayAfter(std::move(Sound), Index, Delay));
}

void Audio::SetSFXVolume(float Value) {
    SetUnmuted(Effects, SFXSource, Value);
}

void Audio::SetMusicVolume(float Value) {
    SetUnmuted(Music, MusicSource, Value);
    // PlayBGMusic does not start the music while its volume is 0, so it may have to be started
    // here.
    if (Value > 0 && MusicSource && !MusicSource->IsPlaying()) {
        MusicSource->Play();
    }
}

void Audio::SetBGMusic(const AudioClip& InMusic) {
    if (InMusic && MusicSource) {
        MusicSource->SetClip(InMusic);
    }
}

void Audio::PlayBGMusic(bool bPlay) {
    if (!MusicSource || !MusicSource->GetClip()) {
        return;
    }
    if (!bPlay) {
        MusicSource->Stop();
    } else if (!IsMusicMuted()) {
        MusicSource->Play();
    }
}

void Audio::TemporaryDisableSounds(bool bDisable) {
    const float Volume = bDisable ? 0 : 1;
    if (!IsMuted()) {
        SetVolume(SFXSource, Volume);
    }
    if (!IsMusicMuted()) {
        SetVolume(MusicSource, Volume);
    }
}

void Audio::ToggleSFXMute(bool bMute) {
    if (I) {
        ToggleMute(Effects, I->SFXSource, bMute);
    }
}

void Audio::ToggleMusicMute(bool bMute) {
    if (I) {
        ToggleMute(Music, I->MusicSource, bMute);
    }
}

AudioSource* Audio::GetSource(ESFXType Type) const {
    switch (Type) {
        case ESFXType::UI:
            return UISource;
        case ESFXType::INGAME:
            return SFXSource;
    }
    return nullptr;
}

const AudioClip* Audio::ChooseClip(std::string_view Sound, int Index) const {
    const auto Found = TypeClipTable.find(Sound);
    if (Found == TypeClipTable.end()) {
        return nullptr;
    }
    const std::vector<AudioClip>& Clips = Found->second;
    // A type enters the table together with its first clip, so Clips is not empty here.
    return ExtensionMethods::FindSafe(Clips, Index < 0 ? Random::Range(0, static_cast<int>(Clips.size())) : Index);
}

bool Audio::PassRepeatGuard(std::string_view Sound, const AudioClip& Clip) {
    const double Now = Time::UnscaledTimeSinceLevelLoad();
    const auto LastPlay = SoundDelayTable.find(Sound);
    if (LastPlay == SoundDelayTable.end()) {
        SoundDelayTable.emplace(Sound, Now);
        return true;
    }
    const float Interval = GlobalSoundDelayValue > 0 ? GlobalSoundDelayValue : Clip.Length;
    // With an interval of 0.1, a type played at 5.0 is refused at 5.05 and passes at 5.2. A
    // refusal leaves the stored time alone, so a stream of requests cannot silence the type for
    // good.
    if (Now - LastPlay->second <= Interval + Time::Tolerance) {
        return false;
    }
    LastPlay->second = Now;
    return true;
}

// Takes Sound by value, because the routine outlives the call that started it. Volume, table and
// repeat guard are tested after the wait, as they stand then.
Routine Audio::PlayAfter(std::string Sound, int Index, float Delay) {
    co_await WaitForSeconds(Delay);
    PlaySound(Sound, Index, ESFXType::INGAME);
}

}  // namespace Larkspur
