/*
 * Plays matches to their end and follows the screens after it: the offer of more time or a revive,
 * the ranking with its gold, the progress towards the next hero, and the way back to the lobby.
 * Play stores a profile and starts a match, the tests end it by time-out, death or a cleared
 * arena, and then tap through the parts in the order they appear. Checks compare what is on screen
 * with what is saved, since rewards have to be stored without waiting for their animations.
 */
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ai/AIController.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/combat/UIScores.h"
#include "ui/screens/results/UIGameOverPanel.h"
#include "ui/screens/results/UIWinStatView.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Gorvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct ResultsTest : GameFixture {
    // A time-out of Arcade or Arena then earns 25 percent of a hero, and the first unlock ad 40.
    void Play(EGameMode Mode, float Progress = 0, int OpenedSkinIdx = 0) {
        FUser Stored = FUser::New();
        Stored.OpenedSkinPercent = Progress;
        Stored.OpenedSkinIdx = OpenedSkinIdx;
        StartQuietMatch(Mode, Stored);
    }

    void WaitForResults() {
        WaitFor("the results", [] { return Hud().IsGameOverPanelActive(); });
    }

    // Declines the extra time, so the match really ends. The skip button appears late, and Tap has
    // to wait for it.
    void TimeOut() {
        RunOutTheClock();
        Tap("TimesUpNoThanksButton");
        WaitForResults();
    }

    void WaitForButton(std::string_view Name) {
        WaitFor(Name, [&] { return Finger::CanTap(Name); });
    }

    static UIGameOverPanel& Results() { return *Hud().GameOverPanel; }
};

enum class EAdFailure { NoFill, ClosedEarly };

struct FailedAdTest : ResultsTest, testing::WithParamInterface<EAdFailure> {
    // Runs before a match starts, so both failures hold from the first offer on. With NoFill no
    // rewarded ad comes at all; with ClosedEarly it starts but ends without its reward.
    // Interstitials are off in both cases.
    FailedAdTest() {
        Ads().Interstitial.FillRate = 0;
        Ads().Rewarded.FillRate = GetParam() == EAdFailure::NoFill ? 0 : 1;
        Ads().Rewarded.EarlyCloseRate = 1;
    }
};

// One way for a match to end, with the buttons that lead from there to the hero part, in the order
// they are tapped.
struct FEnding {
    const char* Name;
    EGameMode Mode;
    bool bDies;
    std::vector<const char*> Taps;
};

struct EndingTest : ResultsTest, testing::WithParamInterface<FEnding> {};

}  // namespace

TEST_P(EndingTest, LeadsThroughItsPartsToTheLobby) {
    Play(GetParam().Mode);
    if (GetParam().bDies) {
        Player().HandleDeath(false);
    } else {
        TimeOut();
    }
    for (const char* Button : GetParam().Taps) {
        Tap(Button);
    }
    // All endings meet here, at the hero part, whatever came before it.
    WaitForButton("HeroNoThanksButton");
    EXPECT_FALSE(Results().WasKilledPart->IsActiveSelf());
    EXPECT_FALSE(Results().WinStatesPart->IsActiveSelf());
    EXPECT_FALSE(Results().CongratsText->GetObject().IsActiveSelf());
    Tap("HeroNoThanksButton");
    // Skipping locks the ad offer at once, so it cannot be taken while the scene is being left.
    EXPECT_FALSE(Finger::CanTap("AddHeroPercentButton"));
    WaitForLobby();

    // Exactly one report is expected, and it says killed for a time-out as well as for a death.
    EXPECT_THAT(GetReports("level_end"), ElementsAre(HasSubstr(R"("result":"killed")")));
    EXPECT_EQ(Profile().GamesPlayed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Results, EndingTest,
    testing::Values(FEnding{"ArcadeTimeOut", EGameMode::ARCADE, false, {"TripleGoldNoThanksButton"}},
                    FEnding{
                        "ArcadeDeath", EGameMode::ARCADE, true, {"ReviveNoThanksButton", "TripleGoldNoThanksButton"}},
                    FEnding{"ArenaTimeOut", EGameMode::ARENA, false, {}},
                    FEnding{"ArenaDeath", EGameMode::ARENA, true, {"ReviveNoThanksButton"}},
                    FEnding{"DestroyTimeOut", EGameMode::DESTROY, false, {}}),
    [](const auto& Info) { return Info.param.Name; });

TEST_F(ResultsTest, ClearedArenaIsCongratulatedAfterADelayAndReportsNoLevelEnd) {
    Play(EGameMode::DESTROY);
    Match().CombatReward = FReward{.PlayerHeroPercentage = 30};
    Match().HandleGameOver(false);
    // The panel is due 1.5 seconds after the end: still hidden at 1.4, open 0.1 later.
    Advance(1.4);
    EXPECT_FALSE(Hud().IsGameOverPanelActive());
    Advance(0.1);
    EXPECT_TRUE(Results().CongratsText->GetObject().IsActiveInHierarchy());
    EXPECT_THAT(GetReports("level_end"), IsEmpty());

    // The panel is already open. Opening it again with the same 30 percent must leave 0.3 saved,
    // not 0.6.
    Results().OpenPanel(false, *Match().CombatReward);
    EXPECT_EQ(SavedProfile().OpenedSkinPercent, 0.3f);
}

TEST_F(ResultsTest, TimesUpSellsThirtySecondsAndDelaysItsSkipEveryTime) {
    Play(EGameMode::DESTROY);
    // The second round shows that the offer returns after it was bought once, and that the skip
    // button is held back afresh.
    for (int Round = 0; Round < 2; ++Round) {
        RunOutTheClock();
        Advance(1.9);
        EXPECT_FALSE(Finger::CanTap("TimesUpNoThanksButton"));
        Advance(0.6);
        EXPECT_TRUE(Finger::CanTap("TimesUpNoThanksButton"));

        Tap("AddTimeButton");
        EXPECT_FALSE(Finger::CanTap("AddTimeButton"));
        WaitFor("the match to resume", [] { return !IsPaused(); });
        EXPECT_EQ(Hud().TimerText->GetText(), "00:30");
        // The next round may run out the clock only when the match can be controlled again.
        WaitForButton("PauseButton");
    }
    EXPECT_THAT(GetAdsStarted(), ElementsAre("add_time", "add_time"));
}

TEST_P(FailedAdTest, OffersPayNothingAndLeaveAWayOn) {
    Play(EGameMode::ARCADE);
    Player().AddPower(280, true);
    RunOutTheClock();
    Tap("AddTimeButton");
    // The failed ad gives the offer back and adds no time, so the match stays paused.
    WaitForButton("AddTimeButton");
    EXPECT_TRUE(IsPaused());
    // Finger::Tap reports whether the button could be tapped right now, so the skip has to be
    // there already.
    EXPECT_TRUE(Finger::Tap("TimesUpNoThanksButton"));

    Tap("TripleGoldButton");
    Tap("TripleGoldNoThanksButton");
    Tap("AddHeroPercentButton");
    Tap("HeroNoThanksButton");
    // The 100 gold from the start plus the plain 40 for this match; a tripled reward would have
    // made 220.
    EXPECT_EQ(SavedGold(), 140);
    // Just the 25 percent of the time-out, without the 40 of the ad.
    EXPECT_EQ(SavedProfile().OpenedSkinPercent, 0.25f);
    WaitForLobby();
}

TEST_P(FailedAdTest, HeroStaysDead) {
    Play(EGameMode::ARENA);
    Player().HandleDeath(false);
    Tap("ReviveButton");
    WaitForButton("ReviveNoThanksButton");
    EXPECT_FALSE(Player().bAlive);
}

INSTANTIATE_TEST_SUITE_P(Results, FailedAdTest, testing::Values(EAdFailure::NoFill, EAdFailure::ClosedEarly),
                         [](const auto& Info) { return Info.param == EAdFailure::NoFill ? "NoFill" : "ClosedEarly"; });

TEST_F(ResultsTest, ReviveBringsTheHudBackAndIsOfferedAgainAtTheNextDeath) {
    Play(EGameMode::ARCADE);
    // Dying twice shows that a revive does not use up the offer for the rest of the match.
    for (int Death = 0; Death < 2; ++Death) {
        Player().HandleDeath(false);
        EXPECT_FALSE(Hud().UIScores->IsActiveAndEnabled());
        EXPECT_FALSE(Hud().ArcadeRelatedGO->IsActiveSelf());
        WaitForButton("ReviveButton");
        // The ad offer comes first and the skip button later.
        EXPECT_FALSE(Finger::CanTap("ReviveNoThanksButton"));

        Tap("ReviveButton");
        WaitForButton("PauseButton");
        EXPECT_TRUE(Player().bAlive);
        EXPECT_TRUE(Hud().UIScores->IsActiveAndEnabled());
        EXPECT_TRUE(Hud().ArcadeRelatedGO->IsActiveSelf());
    }
    EXPECT_THAT(GetAdsStarted(), ElementsAre("revive_bigger", "revive_bigger"));
    // A revived hero plays on, so neither death counts as the end of the level.
    EXPECT_THAT(GetReports("level_end"), IsEmpty());
}

TEST_F(ResultsTest, RankingListsEveryHeroAndTheAdTriplesTheGoldOnce) {
    Play(EGameMode::ARCADE);
    // One enemy at 500 and the others at 5 put the player, at 280, in second place, which is
    // Rows[1] below.
    for (const AIController* Enemy : Match().GetEnemies()) {
        Enemy->Hero->PowerLvl = Enemy == Match().GetEnemies().front() ? 500 : 5;
    }
    Player().PowerLvl = 280;
    TimeOut();

    const std::vector<UIWinStatView*> Rows = Results().GetComponentsInChildren<UIWinStatView>();
    ASSERT_EQ(Rows.size(), Match().GetEnemies().size() + 1);
    EXPECT_EQ(Rows[1]->NameAndScoreText->GetText(), "280 - YOU");
    EXPECT_EQ(Rows[1]->NameAndScoreText->Color, Configs::GetHeroUIColor(Hero::PlayerID));
    for (const auto& [Place, Stars] : {std::pair{1, "15"}, {2, "12"}, {6, "5"}}) {
        EXPECT_EQ(Rows[Place - 1]->PlaceText->GetText(), std::to_string(Place));
        EXPECT_EQ(Rows[Place - 1]->StarsText->GetText(), Stars);
    }
    EXPECT_EQ(Results().GoldAmountText->GetText(), "40");
    EXPECT_EQ(Results().TripledMoneyOnButtonText->GetText(), "120");

    Tap("TripleGoldButton");
    // Long enough for the ad to finish and the new amount to show.
    Advance(5);
    EXPECT_EQ(Results().GoldAmountText->GetText(), "120");
    // The tripled 120 takes the place of the 40 instead of joining it: 100 + 120 = 220.
    EXPECT_EQ(SavedGold(), 220);
    EXPECT_FALSE(Finger::CanTap("TripleGoldButton"));
    EXPECT_FALSE(Finger::CanTap("TripleGoldNoThanksButton"));
    EXPECT_THAT(GetAdsStarted(), ElementsAre("triple_money"));
    Tap("TripledGoldContinueButton");
    WaitForButton("AddHeroPercentButton");
}

TEST_F(ResultsTest, HeroPartWaitsForTheInterstitialAfterTheRanking) {
    Play(EGameMode::ARCADE);
    TimeOut();
    Advance(70, 0.5);  // past the interstitial cooldowns
    Tap("TripleGoldNoThanksButton");
    Advance(0.5);
    // The interstitial is still running half a second after the tap, so the hero part has to hold
    // back.
    EXPECT_FALSE(Results().HeroPercentPart->IsActiveSelf());
    WaitForButton("AddHeroPercentButton");
    EXPECT_THAT(GetAdsStarted(), ElementsAre("inter_restart"));
}

TEST_F(ResultsTest, HeroProgressIsSavedAtOnceAndThenCountsUp) {
    Play(EGameMode::ARENA, 0.5f);
    TimeOut();
    // 0.5 + 0.25 is saved before the number on screen starts to move, so leaving during the count
    // loses nothing.
    EXPECT_EQ(SavedProfile().OpenedSkinPercent, 0.75f);
    EXPECT_EQ(Results().HeroPercentForAdText->GetText(), "+40%");
    EXPECT_EQ(Prefs::GetInt("SkinPercentAdLevel"), 1);

    // The default ease has covered three quarters of the way at half time.
    const std::tuple<double, const char*, float> Moments[] = {
        {0.45, "50%", 0.5f}, {0.3, "68%", 0.3125f}, {0.3, "75%", 0.25f}};
    // Each wait adds to the one before, and the count runs from 50 to 75. Three quarters of the
    // way is 0.5 + 0.75 * 0.25 = 0.6875, which the text cuts to 68%. The image fills by what is
    // still missing, so it stands at 1 - 0.6875 = 0.3125.
    for (const auto& [Seconds, Text, Fill] : Moments) {
        Advance(Seconds);
        EXPECT_EQ(Results().HeroPercent->GetText(), Text);
        EXPECT_NEAR(Results().FillImage->GetFillAmount(), Fill, 1e-3);
    }
    EXPECT_EQ(Results().SkinImage->Sprite.Address, "UI/HeroIcons/EMBER.png");
    EXPECT_FALSE(Finger::CanTap("SelectHeroButton"));
}

TEST_F(ResultsTest, SelectingTheUnlockedHeroSavesItAndUnlocksNoOther) {
    Play(EGameMode::ARENA, 0.75f);
    TimeOut();
    Advance(1.1);
    EXPECT_EQ(Results().HeroPercent->GetText(), "100%");
    // 75 + 25 percent completes the hero, so there is nothing left for an ad to add.
    EXPECT_FALSE(Results().AddPercentageButton->GetObject().IsActiveSelf());

    Tap("SelectHeroButton");
    WaitForLobby();
    EXPECT_EQ(SavedProfile(), Profile());
    EXPECT_EQ(Profile().UnitData.HeroUID, "EMBER");
    // The index moves on by one and the progress starts again from 0, so the unlock is not counted
    // a second time on leaving.
    EXPECT_EQ(Profile().OpenedSkinIdx, 1);
    EXPECT_EQ(Profile().OpenedSkinPercent, 0);
}

TEST_F(ResultsTest, UnlockAdThatFallsShortLeavesTheMatch) {
    Play(EGameMode::ARENA);
    TimeOut();
    Tap("AddHeroPercentButton");
    WaitForLobby();
    // 25 percent for the time-out and 40 for the ad. The sum of floats may be off in its last
    // digit, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(SavedProfile().OpenedSkinPercent, 0.65f);
    EXPECT_EQ(Prefs::GetInt("SkinPercentAdLevel", -1), 0);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("add_hero_percent"));
}

TEST_F(ResultsTest, UnlockAdThatCompletesTheHeroIsWithdrawnAndSkipStillUnlocks) {
    Play(EGameMode::ARENA, 0.5f);
    TimeOut();
    // 50 + 25 + 40 would be 115 percent, but the display stops at 100.
    Tap("AddHeroPercentButton");
    WaitForButton("SelectHeroButton");
    EXPECT_FALSE(Results().AddPercentageButton->GetObject().IsActiveSelf());
    EXPECT_EQ(Results().HeroPercent->GetText(), "100%");

    // Skipping still unlocks the hero, as the index shows, but SHADE stays the one in use.
    EXPECT_TRUE(Finger::Tap("HeroNoThanksButton"));
    EXPECT_EQ(Profile().OpenedSkinIdx, 1);
    EXPECT_EQ(Profile().UnitData.HeroUID, "SHADE");
}

TEST_F(ResultsTest, WithEveryHeroUnlockedTheMatchIsLeftAtOnceAndAddsNoProgress) {
    constexpr int LastHero = 5;
    Play(EGameMode::ARENA, 0, LastHero);
    // Stops the test if the number of heroes changes, because index 5 would then no longer be the
    // last.
    ASSERT_EQ(std::ssize(Configs::GetHeroes()), LastHero + 1);
    TimeOut();
    WaitForLobby();
    EXPECT_EQ(Profile().OpenedSkinPercent, 0);
    EXPECT_EQ(Profile().OpenedSkinIdx, LastHero);
    EXPECT_EQ(Profile().GamesPlayed, 1);
}
