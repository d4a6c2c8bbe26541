/*
 * Tests the rules of a match that hang on its clock: its length, countdown, pauses, halftimes,
 * extra time, death and revive, and leaving early. Most tests boot a mode, start a match and move
 * simulated time, then read the remaining seconds or the panels on screen. Extra time may be
 * negative, which is how a test gets close to the end without playing there. The last two check
 * the power given to returning bots and to a revived hero.
 */
#include "match/modes/GameMode.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "platform/analytics/SimulatedEventReporter.h"
#include "services/ads/AdsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/halftime/UIHalftimePopup.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

struct GameModeTest : GameFixture {
    // The cooldown is replaced after the boot, and callers start the match afterwards so that it
    // runs with the new value.
    void BootWithCooldown(EGameMode Mode, int Seconds) {
        Boot(Mode);
        Brenvik::AdsManager::Instance().m_icd.cooldownBetween = Seconds;
    }

    // The seconds of play at which a halftime is announced. Each announcement is called off, so no break follows.
    std::vector<int> PlayAndListWarnings(int From, int To) {
        std::vector<int> Warnings;
        for (int Second = From + 1; Second <= To; ++Second) {
            Advance(1, 0.25);
            if (Object& Warning = Hud().m_halftimePopup->GetObject(); Warning.IsActiveSelf()) {
                Warnings.push_back(Second);
                Tweens::Kill(Hud().m_halftimePopup->m_breakSlider);
                // A popup left active would be listed again in each following second.
                Warning.SetActive(false);
            }
        }
        return Warnings;
    }
};

TEST_F(GameModeTest, TheFirstThreeGamesHaveAFixedLength) {
    using enum EGameMode;
    struct FCase {
        EGameMode Mode;
        int GamesPlayed;
        float Seconds;
    };
    Boot(ARENA);
    // Each case differs in mode from the one before it, and the first from the boot, because
    // choosing the current mode again reloads nothing. With 3 games played the lengths are no
    // longer the fixed 60 and 80 seconds.
    for (const auto& [Mode, GamesPlayed, Seconds] :
         {FCase{ARCADE, 0, 60}, {ARENA, 2, 60}, {DESTROY, 2, 80}, {ARCADE, 3, 90}, {DESTROY, 3, 100}}) {
        Game().ChangeGameMode(static_cast<int>(Mode));
        WaitForLobby();
        Profile().GamesPlayed = GamesPlayed;
        Tap("PlayButton");
        EXPECT_EQ(Match().GetGameTime(), Seconds) << ToString(Mode) << " after " << GamesPlayed;
    }
    EXPECT_EQ(Platform::SimulatedEventReporter::Get().EventCounts["level_start"], 5);
}

TEST_F(GameModeTest, WithoutItsConfigAMatchLastsAMinuteAndStillEnds) {
    AssetFiles::Override("config/ModeArcade.json", "{");
    // After three games the length would come from the config, so the 60 seconds below are the
    // fallback.
    Boot(EGameMode::ARCADE, ProfileAfterGames(3));
    StartMatch();
    EXPECT_EQ(Match().GetGameTime(), 60);
    EXPECT_EQ(CountLogs("Config ARCADE does not exist"), 1);
    ClearLog();

    Match().GameOverOnTimeOut();
    EXPECT_EQ(Match().CombatReward->PlayerStars, 15);
}

TEST_F(GameModeTest, TheHeroAndTheClockWaitForTheCountdownAndTheClockForAPause) {
    Boot(EGameMode::DESTROY);
    Tap("PlayButton");
    Advance(2.9);
    EXPECT_EQ(Player().MoveComp->Speed, 0);

    // This completes the countdown of 3 seconds and adds 2 of play: 80 - 2 = 78 seconds, shown as
    // 01:18.
    Advance(0.1 + 2);
    EXPECT_GT(Player().MoveComp->Speed, 0);
    EXPECT_EQ(Hud().TimerText->GetText(), "01:18");

    GameMode::PauseGame(true);
    Advance(2);
    EXPECT_EQ(Match().GetGameTime(), 78);
}

TEST_F(GameModeTest, HalftimesKeepTheirRhythmThroughExtraTimeAndARevive) {
    BootWithCooldown(EGameMode::ARENA, 10);
    StartMatch();
    ClearTheField();
    EXPECT_THAT(PlayAndListWarnings(0, 12), ElementsAre(8));

    Match().AddExtraTime(30, true);
    Player().HandleDeath(false);
    Match().RevivePlayerBigger();
    // After the first warning at 8 they come 11 seconds apart, at 19 and 30. The extra time and
    // the revive at second 12 must not shift them.
    EXPECT_THAT(PlayAndListWarnings(12, 31), ElementsAre(19, 30));
    EXPECT_EQ(Match().GetGameTime(), 60 + 30 - 31);
}

TEST_F(GameModeTest, ACooldownOfTwoSecondsOrLessGivesNoHalftime) {
    // A cooldown of 10 warns at second 8, two seconds ahead of its end; a cooldown of 2 leaves no
    // play before that point.
    BootWithCooldown(EGameMode::DESTROY, 2);
    StartMatch();
    EXPECT_THAT(PlayAndListWarnings(0, 10), IsEmpty());
}

TEST_F(GameModeTest, TheAuthoredCooldownGivesAFirstMatchItsHalftime) {
    StartQuietMatch(EGameMode::ARENA);
    EXPECT_THAT(PlayAndListWarnings(0, 55), testing::Not(IsEmpty()));
}

TEST_F(GameModeTest, ThereIsTimeForABreakOnlyInARunningMatchWithMoreThanASecondLeft) {
    Boot(EGameMode::DESTROY);
    EXPECT_FALSE(Match().HaveTimeForInter());
    StartMatch();
    EXPECT_TRUE(Match().HaveTimeForInter());

    // 80 - 79 leaves exactly one second, which is not enough. The 30 seconds added next make sure
    // that the last check fails for the ended match and not for the clock.
    Match().AddExtraTime(-79, false);
    EXPECT_FALSE(Match().HaveTimeForInter());
    Match().AddExtraTime(30, false);
    Match().GameOverOnTimeOut();
    EXPECT_FALSE(Match().HaveTimeForInter());
}

TEST_F(GameModeTest, LeavingJustBeforeTheClockRunsOutStillReachesTheLobby) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    Match().AddExtraTime(-79, false);
    // This leaves 0.2 seconds on the clock when the pause menu opens.
    Advance(0.8);
    Tap("PauseButton");
    Tap("LeaveMatchButton");

    WaitForLobby();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(GameModeTest, ADeathAfterLeavingPaysNothing) {
    Boot();
    StartMatch();
    // The hero gains power first, so that a payout for the death would show in the gold or the
    // rating.
    Player().AddPower(100, true);
    Tap("PauseButton");
    Tap("LeaveMatchButton");
    Player().HandleDeath(false);

    WaitForLobby();
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Inventory().GetRatingAmount(), 0);
}

TEST_F(GameModeTest, DeathStopsTheClockAndAReviveRestartsItWithExtraPower) {
    StartQuietMatch();
    Player().AddPower(9, true);
    Player().HandleDeath(false);
    // The panel is still hidden 1.4 seconds after the death and open at 1.6, and the clock stays
    // at 60 meanwhile.
    Advance(1.4);
    EXPECT_FALSE(GameMode::bRunning || Hud().IsGameOverPanelActive());
    Advance(0.2);
    EXPECT_TRUE(Hud().IsGameOverPanelActive());
    EXPECT_EQ(Match().GetGameTime(), 60);

    Match().RevivePlayerBigger();
    EXPECT_TRUE(GameMode::bRunning && Player().bAlive);
    EXPECT_EQ(Player().PowerLvl, 10 + 97);
    Advance(2);
    EXPECT_EQ(Match().GetGameTime(), 58);
}

TEST_F(GameModeTest, BotsComeBackNoStrongerOrFasterThanThePlayer) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    struct FCase {
        int PlayerPower;
        int Least;
        int Most;
    };
    for (const auto& [PlayerPower, Least, Most] : {FCase{1, 1, 1}, {10, 10, 10}, {13, 10, 12}}) {
        // AddPower takes a difference, so the steps here are 0, 9 and 3.
        Player().AddPower(PlayerPower - Player().PowerLvl, true);
        // The draws are random, so the bounds are tried fifty times for each power.
        for (int Draw = 0; Draw < 50; ++Draw) {
            const auto [Power, Speed] = Match().GenerateDataByPlayerData();
            ASSERT_THAT(Power, AllOf(Ge(Least), Le(Most)));
            ASSERT_THAT(Speed, AllOf(Ge(Configs::GetSpeedValues().x), Le(Player().MoveComp->Speed)));
        }
    }
}

TEST(GameMode, RevivePowerGrowsWithTheHeroWithinBounds) {
    // The extra is 1.6 times the power, cut to a whole number and kept from 65 to 1000: 42 gives
    // 67.2, hence 67, while 10 would give 16 and is raised to 65, and 1000 would give 1600 and is
    // held at 1000.
    for (const auto& [Power, Extra] : {std::pair{10, 65}, {41, 65}, {42, 67}, {100, 160}, {1000, 1000}}) {
        EXPECT_EQ(GameMode::GetReviveAdditionalPower(Power), Extra);
    }
}

}  // namespace
}  // namespace Gorvane
