/*
 * Follows the game instance through its whole life: start-up behind consent, mode changes, the
 * start of a match, income for time away, and saving. Tests drive it through the simulated runtime
 * and clock, then compare the live profile with the stored one, since several rules concern what
 * gets written and when. Income hangs on a stored time stamp, so the order of leaving, letting
 * time pass and coming back matters.
 */
#include "match/instance/GameInstance.h"

#include "engine/assets/AssetLoader.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "platform/consent/SimulatedConsentService.h"
#include "platform/haptics/IHaptics.h"
#include "services/notifications/GameNotificationsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UIIncomePanel.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

#include <climits>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::StartsWith;

constexpr double Hour = 3600;

struct GameInstanceTest : GameFixture {
    // The absence is passed to the return, so the time goes by while the game is in the
    // background.
    void GoAway(double Seconds) {
        GetRuntime().EnterBackground();
        GetRuntime().EnterForeground(Seconds);
    }
    static bool IsBannerShown() { return Ads().Banner.bOnScreen; }
};

TEST_F(GameInstanceTest, NoLevelLoadsUntilConsentIsSettled) {
    Platform::SimulatedConsentService::Get().FormSeconds = 5;
    Launch();
    // The consent form takes 5 seconds, so at 4.5 the level has to wait, while the notifications
    // are already set up.
    Advance(4.5);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Loading");
    EXPECT_TRUE(Game().Notifications->Initialized());

    WaitForLobby();
    EXPECT_THAT(SceneManager::GetActiveSceneName(), StartsWith("City"));
    EXPECT_EQ(Match().GMType, EGameMode::ARCADE);
    EXPECT_FALSE(Platform::IHaptics::Get().IsEnabled());
    WaitFor("the banner", IsBannerShown);
}

TEST_F(GameInstanceTest, StoredSettingsAreAppliedAndAnUnknownModeBecomesArcade) {
    Prefs::SetInt("VibrOnOff", 1);
    Prefs::SetInt("bTopdown", 0);
    Boot(static_cast<EGameMode>(7));

    EXPECT_TRUE(Platform::IHaptics::Get().IsEnabled());
    EXPECT_FALSE(Match().GetCamFOVMode());
    EXPECT_EQ(Match().GMType, EGameMode::ARCADE);
}

TEST_F(GameInstanceTest, AModeChangeReloadsTheLevelAndIsRemembered) {
    Boot();
    WaitFor("the banner", IsBannerShown);
    // This reference turns null when its object is destroyed, which later proves that the old mode
    // went away with its level.
    const Ref<GameMode> First = &Match();

    // Arcade is already loaded, so asking for it again must leave the lobby standing.
    Game().ChangeGameMode(static_cast<int>(EGameMode::ARCADE));
    EXPECT_TRUE(GameInstance::bLobbyState);

    Game().ChangeGameMode(static_cast<int>(EGameMode::ARENA));
    EXPECT_FALSE(IsBannerShown());
    // The new level is still loading here, and a match cannot start until the lobby is back.
    EXPECT_FALSE(Game().StartGame(false));
    WaitForLobby();
    EXPECT_EQ(First, nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Arena");
    EXPECT_TRUE(IsBannerShown());

    Relaunch();
    WaitForLobby();
    EXPECT_EQ(Match().GMType, EGameMode::ARENA);
}

TEST_F(GameInstanceTest, WithoutItsControllerAModeCannotBePlayedButCanBeLeft) {
    AssetLoader::UnregisterTemplate("GameModes/BP_Combat_Arena.prefab");
    Boot(EGameMode::ARENA);
    EXPECT_EQ(CountLogs("Unable to load Game Mode: BP_Combat_Arena"), 1);
    ClearLog();

    Tap("PlayButton");
    Step();
    EXPECT_FALSE(GameMode::Exist() || GameMode::bRunning);

    Tap("ModeButton");
    Tap("DestroyModeButton");
    WaitForLobby();
    StartMatch();
    EXPECT_TRUE(GameMode::bRunning);
}

TEST_F(GameInstanceTest, StartingBiggerLastsForOneMatchAndAMatchStartsOnce) {
    Boot(EGameMode::DESTROY);
    EXPECT_TRUE(Game().StartGame(true));
    EXPECT_FALSE(Game().StartGame(false));
    // Saving in mid-match has to write the lasting level of 1, not the boosted power that the hero
    // has at the moment.
    GameInstance::Save();

    EXPECT_EQ(Player().PowerLvl, Configs::GetPowerForAds(1));
    EXPECT_EQ(SavedProfile().UnitData.PowerLvl, 1);
}

TEST_F(GameInstanceTest, AnAbsencePaysFiftyGoldAnHourPerIncomeLevel) {
    Boot();
    struct FCase {
        double Seconds;
        int IncomeLvl;
        int Gold;
    };
    // The rate is 50 gold an hour times the level, so level 1 earns its first coin at 72 seconds.
    // Time is rounded to whole seconds before the gold is cut down: 71.4 counts as 71 and gives
    // 0.99, hence 0, while 71.5 counts as 72 and gives 1. Under a minute nothing is paid, though
    // 59 seconds at level 100 would come to 81; 60 seconds give 83.3, hence 83. Two days pay as
    // one, 24 * 50 = 1200, and a negative time or level pays 0.
    for (const auto& [Seconds, IncomeLvl, Paid] : {FCase{2 * Hour, 1, 100},
                                                   {71, 1, 0},
                                                   {71.4, 1, 0},
                                                   {71.5, 1, 1},
                                                   {72, 1, 1},
                                                   {59, 100, 0},
                                                   {60, 100, 83},
                                                   {-Hour, 1, 0},
                                                   {48 * Hour, 1, 1200},
                                                   {24 * Hour, 1000, 1'200'000},
                                                   {Hour, -5, 0}}) {
        Profile().UnitData.IncomeLvl = IncomeLvl;
        const int Before = Gold();
        GetRuntime().SetFocus(false);
        Clock::Advance(Seconds);
        GetRuntime().SetFocus(true);
        EXPECT_EQ(SavedGold() - Before, Paid) << Seconds << " s at level " << IncomeLvl;
    }

    // A day at this level comes to 1200 * INT_MAX, far beyond an int, so the gold has to stop at
    // the maximum instead of wrapping round.
    Profile().UnitData.IncomeLvl = INT_MAX;
    GoAway(24 * Hour);
    EXPECT_EQ(Gold(), INT_MAX);
}

TEST_F(GameInstanceTest, TheTimeBetweenRunsIsPaidOnceAtTheFirstLevel) {
    Boot();
    EXPECT_EQ(Gold(), 100);

    Relaunch(2 * Hour);
    WaitForLobby();
    EXPECT_EQ(SavedGold(), 200);
    EXPECT_EQ(Lobby().IncomePanel->IncomeText->GetText(), "100");

    // Two hours spent with the game running are no absence, and reloading the level must not pay
    // for them.
    Clock::Advance(2 * Hour);
    Game().LoadAnotherGameMode();
    WaitForLobby();
    EXPECT_EQ(Gold(), 200);
}

TEST_F(GameInstanceTest, LeavingDuringStartUpLosesNoIncome) {
    Boot();
    Relaunch(2 * Hour);
    WaitFor("the lobby", [&] {
        // Each poll leaves and returns with no time passing, so interruptions fall all through
        // start-up. If one of them renewed the stamp before the two hours were paid, their 100
        // gold would be lost.
        GoAway(0);
        return *GameInstance::bLobbyState;
    });
    EXPECT_EQ(Gold(), 200);
}

TEST_F(GameInstanceTest, AnUnreadableStampPaysNothingAndIsReplaced) {
    Prefs::SetString("IncomeTime", "yesterday");
    Boot(EGameMode::ARCADE, FUser::New());
    EXPECT_EQ(Gold(), 100);

    // The hour pays its 50 gold only if the boot has put a readable stamp in place of the bad one.
    GoAway(Hour);
    EXPECT_EQ(Gold(), 150);
}

TEST_F(GameInstanceTest, IncomeIsPaidDuringAMatchToo) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    GoAway(Hour);
    Advance(1);
    EXPECT_EQ(SavedGold(), 150);
    EXPECT_TRUE(Finger::CanTap("PauseButton"));
}

TEST_F(GameInstanceTest, LosingFocusSavesWhatWasOnlyInMemory) {
    FUser Earned = FUser::New();
    // A progress of 1 is a full one: it opens the next skin during the boot, and losing focus has
    // to write that down.
    Earned.OpenedSkinPercent = 1;
    Boot(EGameMode::ARCADE, Earned);
    Profile().GamesPlayed = 4;
    GetRuntime().EnterBackground();

    EXPECT_EQ(SavedProfile().OpenedSkinIdx, 1);
    EXPECT_EQ(SavedProfile().GamesPlayed, 4);
}

TEST_F(GameInstanceTest, EachModeKeepsItsOwnBestScore) {
    Boot();
    // The highest score comes second, so the lower one after it must not replace it. For Destroy,
    // 120 / 192 is 0.625, kept as 62.5 percent.
    for (const int Power : {50, 120, 80}) {
        Game().SaveBestScore_Arcade(Power);
        Game().SaveBestScore_Arena(Power / 2);
        Game().SaveBestScore_Destroy(Power / 192.0);
    }
    EXPECT_EQ(SavedProfile().BestScore_Destroy, 62.5f);
    using enum EGameMode;
    for (const auto& [Mode, Best] : {std::pair{ARCADE, "120"}, {ARENA, "60"}, {DESTROY, "62%"}}) {
        GameInstance::SelectedGameMode = Mode;
        EXPECT_EQ(Game().GetBestScore(), Best);
    }
    // Halves are rounded to the even neighbour: 62.5 is shown as 62%, but 63.5 as 64%.
    Profile().BestScore_Destroy = 63.5f;
    EXPECT_EQ(Game().GetBestScore(), "64%");
}

TEST_F(GameInstanceTest, OnlyARealChangeOfHeroIsSaved) {
    Boot();
    EXPECT_EQ(Game().GetNextHeroUID(), "EMBER");
    // With the last hero opened there is no next one to offer.
    Profile().OpenedSkinIdx = static_cast<int>(Configs::GetHeroes().size()) - 1;
    EXPECT_EQ(Game().GetNextHeroUID(), std::nullopt);

    Game().ChangeMyHeroVisual("", true);
    Game().ChangeMyHeroVisual("SHADE", true);
    EXPECT_EQ(SavedProfile(), FUser::New());

    Game().ChangeMyHeroVisual("EMBER", true);
    EXPECT_EQ(SavedProfile().UnitData.HeroUID, "EMBER");
}

}  // namespace
}  // namespace Gorvane
