/*
 * Checks the sound player from the filing of clips to the volumes that return after an ad or a
 * restart. The fixture creates and initialises Audio, adds the scene's audio and advances one
 * step; tests can then refile the clips or launch again. Requests are judged by the returned flag
 * or by logs attached to a source. Volumes live in Prefs as well as on the sources, and the ad
 * tests compare both.
 */
#include "foundation/audio/Audio.h"

#include "content/audio/AudioContent.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/PlayAudio.h"
#include "foundation/audio/SceneAudio.h"
#include "tests/support/PoolScene.h"
#include "tests/support/SoundLog.h"

#include <gmock/gmock.h>

#include <set>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;
using enum Audio::ESFXType;

struct AudioTest : testing::Test, Harness {
    AudioTest() { Launch(); }

    void Launch() {
        Sounds = &Gorvane::Content::AddAudio(Object::Create("Game"));
        Sounds->Init();
        Scene = &Gorvane::Content::BuildSceneAudio();
        Step();
    }

    void File(std::vector<AudioClip> Clips) {
        Scene->AllClips = std::move(Clips);
        // Filing replaces the whole table and the repeat timing with it, which lets loops play one
        // type again without advancing time.
        Sounds->InitSoundTableForScene(Scene);
    }

    static void MuteForAd(bool bMute) {
        Audio::ToggleSFXMute(bMute);
        Audio::ToggleMusicMute(bMute);
    }

    void ExpectVolumes(float Effects, float Music) const {
        // The default of -1 tells a preference that was not written from a stored 0.
        EXPECT_EQ(Prefs::GetFloat("SOUND_VOLUME", -1), Effects);
        EXPECT_EQ(Prefs::GetFloat("BG_MUSIC_VOLUME", -1), Music);
        EXPECT_EQ(Sounds->SFXSource->Volume, Effects);
        EXPECT_EQ(Sounds->MusicSource->Volume, Music);
    }

    Ref<Audio> Sounds;
    Ref<SceneAudio> Scene;
};

TEST_F(AudioTest, LevelSceneHasMusicAndEverySoundTheGameAsksFor) {
    EXPECT_TRUE(Sounds->MusicSource->IsPlaying());
    for (const char* Type : {"Click", "Footstep", "NewLevel", "Fireworks", "Explosion", "PickUp", "BoostBought",
                             "CraftSlotSpin", "CraftSlotStop", "Coin"}) {
        EXPECT_TRUE(Audio::Play(Type)) << Type;
    }
}

TEST_F(AudioTest, ClipNamesGiveTheirTypes) {
    struct Case {
        const char* Clip;
        const char* Type;
        bool bFiled;
    };
    // The type is what follows S_ up to the next underscore, so S_Click_02_b files as Click. An
    // underscore right after the prefix does not end it, which keeps _Odd_1 whole. An empty type
    // cannot be played, and the unnamed clip filed ahead of each one must do no harm.
    for (const Case& Each : {Case{"S_Click", "Click", true},
                             {"S_Click_02_b", "Click", true},
                             {"S__Odd_1", "_Odd_1", true},
                             {"S_Click_02", "Click_02", false},
                             {"Click", "Click", false},
                             {"s_Click", "Click", false},
                             {"S_", "", false}}) {
        File({{}, {Each.Clip, 1}});
        EXPECT_EQ(Audio::Play(Each.Type), Each.bFiled) << Each.Clip;
    }
}

TEST_F(AudioTest, IndexChoosesTheClipAndKindChoosesTheSource) {
    const SoundLog Game(*Sounds->SFXSource);
    const SoundLog Interface(*Sounds->UISource);
    // Click has indices 0 and 1 here. Refused requests do not start the repeat guard, or the valid
    // one at the same moment would fail.
    EXPECT_FALSE(Sounds->PlaySound("Click", 2, UI));
    EXPECT_FALSE(Sounds->PlaySound("Click", 0, static_cast<Audio::ESFXType>(2)));
    EXPECT_TRUE(Sounds->PlaySound("Click", 1, UI));
    EXPECT_THAT(Interface.Clips, ElementsAre("S_Click_02"));

    for (int Request = 0; Request < 40; ++Request) {
        Audio::Play("Explosion");
        Step(1, 0.2);
    }
    EXPECT_EQ(std::set(Game.Clips.begin(), Game.Clips.end()).size(), 3U);

    Sounds->UISource = nullptr;
    EXPECT_FALSE(Audio::Play("Click", UI));
}

TEST_F(AudioTest, RepeatGuardIsStrictPerTypeAndRunsWhilePaused) {
    Time::SetTimeScale(0);
    // With a setting of 0 the wait comes from the clips, filed with 2. A repeat is refused at
    // exactly the interval and allowed 0.001 later, so a refusal does not restart the wait. With
    // time scale 0, a guard on game time would never let it through.
    for (const auto& [Setting, Interval] : {std::pair{0.1f, 0.1}, {0.f, 2.0}}) {
        SCOPED_TRACE(Setting);
        Sounds->GlobalSoundDelayValue = Setting;
        File({{"S_Boom", 2}, {"S_Tick", 2}});
        EXPECT_TRUE(Audio::Play("Boom"));
        EXPECT_TRUE(Audio::Play("Tick"));
        Advance(Interval);
        EXPECT_FALSE(Audio::Play("Boom"));
        Advance(0.001);
        EXPECT_TRUE(Audio::Play("Boom"));
    }
}

TEST_F(AudioTest, MissingSceneAudioDropsTheClipsAndKeepsTheMusic) {
    Sounds->InitSoundTableForScene(nullptr);
    EXPECT_EQ(CountLogs("Unable to load sounds for Current Scene! "), 1);
    EXPECT_FALSE(Audio::Play("Click"));
    EXPECT_TRUE(Sounds->MusicSource->IsPlaying());
}

TEST_F(AudioTest, ZeroVolumeRefusesTypedSoundsOnly) {
    const SoundLog Game(*Sounds->SFXSource);
    Sounds->SetSFXVolume(0);
    EXPECT_FALSE(Audio::Play("Click", UI));
    EXPECT_FALSE(Audio::Play("PickUp"));
    // A clip passed directly skips the volume check that typed requests go through.
    Sounds->PlaySound({"Direct", 1});
    EXPECT_THAT(Game.Clips, ElementsAre("Direct"));
    EXPECT_EQ(Sounds->MusicSource->Volume, 1);
}

TEST_F(AudioTest, MusicStartsOnlyWhenItCanBeHeard) {
    Scene->bSetBGMusicAtStart = false;
    File({});
    Sounds->SetMusicVolume(0);
    Sounds->PlayBGMusic(true);
    EXPECT_FALSE(Sounds->MusicSource->IsPlaying());
    // Raising the volume starts the music that was refused at 0, and going back to 0 leaves it
    // running unheard.
    Sounds->SetMusicVolume(0.5f);
    Sounds->SetMusicVolume(0);
    EXPECT_TRUE(Sounds->MusicSource->IsPlaying());
    Sounds->PlayBGMusic(false);
    EXPECT_FALSE(Sounds->MusicSource->IsPlaying());
}

TEST_F(AudioTest, TemporaryDisableLeavesAChosenSilenceAndThePreferences) {
    Sounds->SetMusicVolume(0);
    Sounds->TemporaryDisableSounds(true);
    EXPECT_EQ(Sounds->SFXSource->Volume, 0);
    EXPECT_FALSE(Sounds->IsMuted());
    Sounds->TemporaryDisableSounds(false);
    EXPECT_EQ(Sounds->SFXSource->Volume, 1);
    EXPECT_EQ(Sounds->MusicSource->Volume, 0);
}

TEST_F(AudioTest, DelayedSoundWaitsOnGameTime) {
    const SoundLog Game(*Sounds->SFXSource);
    Sounds->PlaySoundWithDelay("PickUp", 0, 1);
    Time::SetTimeScale(0.5f);
    // At half speed 1.9 seconds are 0.95 of game time, just short of the delay of 1.
    Advance(1.9);
    EXPECT_TRUE(Game.Clips.empty());
    Advance(0.1);
    EXPECT_THAT(Game.Clips, ElementsAre("S_PickUp"));
}

TEST_F(AudioTest, AnySequenceOfAdMutesEndsAtThePlayersVolumes) {
    // A plus mutes and a minus unmutes. A second mute must not save 0 over the player's volumes,
    // and an unmute without a mute must change nothing. Each pair holds a 0, so a chosen silence
    // has to survive as well.
    for (const std::string_view Sequence : {"+-", "++-", "+--", "-", "-+-+-"}) {
        for (const auto& [Effects, Music] : {std::pair{0.7f, 0.f}, {0.f, 0.4f}}) {
            SCOPED_TRACE(Sequence);
            Sounds->SetSFXVolume(Effects);
            Sounds->SetMusicVolume(Music);
            for (const char Toggle : Sequence) {
                MuteForAd(Toggle == '+');
                Toggle == '+' ? ExpectVolumes(0, 0) : ExpectVolumes(Effects, Music);
            }
        }
    }
}

TEST_F(AudioTest, RunKilledDuringAnAdStartsAgainWithItsVolumes) {
    Sounds->SetSFXVolume(0.7f);
    Sounds->SetMusicVolume(0);
    MuteForAd(true);
    EXPECT_EQ(Prefs::GetFloat("LastActiveSFXVolume", -1), 0.7f);
    EXPECT_EQ(Prefs::GetFloat("LastActiveBGVolume", -1), 0);
    Restart();
    MuteForAd(false);  // there is no instance yet
    // The early unmute must not use up the saved volumes, because this launch restores them.
    Launch();
    ExpectVolumes(0.7f, 0);

    // LastActiveSFXVolume held 0.7 earlier, and a silence chosen since then must win over it.
    Sounds->SetSFXVolume(0);
    Restart();
    Launch();
    ExpectVolumes(0, 0);
}

TEST_F(AudioTest, PlayAudioFollowsItsObjectAndButton) {
    const SoundLog Game(*Sounds->SFXSource);
    Object& Screen = Object::Create("Canvas");
    Screen.AddComponent<Canvas>();
    Object& Control = Object::Create("Control", &Screen.GetTransform());
    // Inactive while it is assembled, so the sounds are assigned before activation triggers the
    // first one.
    Control.SetActive(false);
    RectTransform::Of(Control);
    Control.AddComponent<Image>();
    Control.AddComponent<Button>();
    auto& Player = Control.AddComponent<PlayAudio>();
    Player.OnEnableSound = "NewLevel";
    Player.OnClickSound = "PickUp";
    Player.OnDisableSound = "Fireworks";

    Control.SetActive(true);
    EXPECT_TRUE(Finger::Tap(Control));
    Player.SetEnabled(false);
    // Gives the repeat guard time to pass, so the silence of the second tap comes from the
    // disabled component.
    Advance(1);
    Finger::Tap(Control);
    EXPECT_THAT(Game.Clips, ElementsAre("S_NewLevel", "S_PickUp", "S_Fireworks"));
}

TEST_F(AudioTest, PlayAudioCanKeepQuietOffScreen) {
    const SoundLog Game(*Sounds->SFXSource);
    PoolScene::AddMainCamera();
    auto& Player = Object::Create("Source").AddComponent<PlayAudio>();
    Player.OnEnableSound = "PickUp";
    Player.bOnScreenOnly = true;
    for (const auto& [X, Heard] : {std::pair{100.f, 0}, {0.f, 1}}) {
        Player.SetEnabled(false);
        Player.GetTransform().SetPosition({X, 0, 10});
        // The position is set before enabling, because that is when the sound is played or held
        // back.
        Player.SetEnabled(true);
        EXPECT_EQ(Game.Count("S_PickUp"), Heard);
    }
}

}  // namespace
}  // namespace Larkspur
