/*
 * Follows the halftime break from its countdown, through the popup that pauses the match, to the
 * button that resumes it, with an ad in between in some cases. The HUD's warning leads to the
 * popup, and closing the popup ends the pause. Fill rates are set before the match starts, and
 * interstitial cooldowns are lifted before an interstitial is expected. The last two tests cover
 * the lobby's own countdown to an ad and a banner built by hand without a match.
 */
#include "content/ui/UiKit.h"
#include "engine/ui/Finger.h"
#include "match/hero/Hero.h"
#include "meta/craft/CraftMachine.h"
#include "services/ads/IntersCounter.h"
#include "tests/support/HalftimeFixture.h"
#include "tests/support/VectorMatchers.h"
#include "ui/screens/halftime/AdsBreakPanel.h"
#include "ui/screens/halftime/HalftimeWarning.h"
#include "ui/screens/halftime/UIHalftimePopup.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* GetBigger = "HalftimeGetBiggerButton";
constexpr const char* NoThanks = "HalftimeNoThanksButton";
constexpr const char* Continue = "HalftimeContinueButton";

using HalftimeTest = HalftimeFixture;

TEST_F(HalftimeTest, WarningCountsDownThenPausesTheMatchForThePopup) {
    StartQuietMatch();
    const UIHalftimePopup& Warning = *Hud().m_halftimePopup;
    Hud().ShowHalftimeSoonPanel(3);
    Advance(0.5);
    // The text rounds the remaining time up and the slider shows the elapsed share: at 0.5 seconds
    // 2.5 remain, giving "3" and 0.5 / 3. The last pass advances by 0.5, so the loop ends at
    // exactly three seconds.
    for (const int Count : {3, 2, 1}) {
        Hud().ShowHalftimeSoonPanel(3);  // ignored while the bar runs
        EXPECT_EQ(Warning.m_timerText->GetText(), std::to_string(Count));
        EXPECT_NEAR(Warning.m_breakSlider->GetValue(), (3.5 - Count) / 3, 1e-3);
        EXPECT_FALSE(IsPaused());
        Advance(Count > 1 ? 1 : 0.5);
    }
    EXPECT_FALSE(Warning.GetObject().IsActiveSelf());
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Panel().IsShown());
}

TEST_F(HalftimeTest, MatchThatEndsDuringTheWarningTakesNoBreak) {
    StartQuietMatch();
    Hud().ShowHalftimeSoonPanel(3);
    Advance(2);
    Match().HandleGameOver(true);
    // This goes past the warning's end at three seconds, where the break would otherwise begin.
    Advance(1.2);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(IsPaused());
}

TEST_F(HalftimeTest, EveryOpeningCraftsOnceAndHoldsBackNoThanks) {
    StartQuietMatch();
    int Crafts = 0;
    // Kept in a named variable so that the handler stays connected for both openings. It is
    // declared after Crafts, which the handler refers to, and so is destroyed first.
    const ScopedConnection Counter = Match().craftMachine->e_onCraft.Add([&](const auto&, const auto&) { ++Crafts; });
    for (const int Opening : {1, 2}) {
        OpenHalftime();
        EXPECT_EQ(Crafts, Opening);
        // The button is still blocked at 2.95 seconds and works at 3.35, and the second opening
        // has to wait again.
        Advance(2.95);
        EXPECT_FALSE(Finger::CanTap(NoThanks));
        EXPECT_FALSE(Finger::CanTap(Continue));
        Advance(0.4);
        EXPECT_TRUE(Finger::Tap(NoThanks));
        EXPECT_FALSE(IsPaused());
        WaitForClose();
    }
}

TEST_F(HalftimeTest, CloseThatIsIgnoredLeavesTheMatchPaused) {
    StartQuietMatch();
    Hud().ShowHalftimeSoonPanel(0.1f);
    // Stops while the popup is still opening, the moment at which Close is ignored. If Close
    // resumed the match all the same, it would run on behind an open popup.
    WaitFor("the popup to begin opening", [] { return Panel().IsShowing(); });
    Panel().Close();
    Advance(1);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(IsPaused());
}

struct FNoThanksCase {
    int GamesPlayed;
    bool bAdsFill;
    bool bInterstitial;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FNoThanksCase.
void PrintTo(const FNoThanksCase& Case, std::ostream* Out) {
    *Out << Case.GamesPlayed << (Case.bAdsFill ? "GamesWithAds" : "GamesWithoutAds");
}

struct NoThanksTest : HalftimeFixture, testing::WithParamInterface<FNoThanksCase> {};

TEST_P(NoThanksTest, ShowsAnInterstitialFromTheFourthGameOnAndResumesAfterIt) {
    Ads().Rewarded.FillRate = Ads().Interstitial.FillRate = GetParam().bAdsFill ? 1 : 0;
    StartQuietMatch(EGameMode::ARCADE, ProfileAfterGames(GetParam().GamesPlayed));
    LiftInterstitialCooldowns();
    OpenHalftime();
    Tap(NoThanks);
    // With an ad the pause outlasts the tap until the popup has closed; without one the match
    // resumes at once.
    EXPECT_EQ(IsPaused(), GetParam().bInterstitial);
    EXPECT_FALSE(Finger::CanTap(NoThanks));
    WaitForClose();
    EXPECT_FALSE(IsPaused());
    // The count comes first in this constructor: one "inter_halftime" with an ad, an empty list
    // without.
    EXPECT_EQ(GetAdsStarted(), std::vector<std::string>(GetParam().bInterstitial ? 1 : 0, "inter_halftime"));
}

// Two games played make this the third, too early for an ad. The last case has enough games but no
// ad to show.
INSTANTIATE_TEST_SUITE_P(Halftime, NoThanksTest,
                         testing::Values(FNoThanksCase{2, true, false}, FNoThanksCase{3, true, true},
                                         FNoThanksCase{3, false, false}));

TEST_F(HalftimeTest, GetBiggerDoublesThePowerOnceAMatch) {
    StartQuietMatch();
    Player().AddPower(20, true);
    OpenHalftime();
    // Read after the popup has opened, so the doubling is measured against the power at the time
    // of the tap.
    const int Power = Player().PowerLvl;
    Tap(GetBigger);
    EXPECT_FALSE(Finger::CanTap(Continue));
    Advance(5);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("rewarded_halftime"));
    EXPECT_EQ(Player().PowerLvl, 2 * Power);
    EXPECT_FALSE(Finger::CanTap(NoThanks));
    Tap(Continue);
    WaitForClose();

    OpenHalftime();
    // The doubling has been used in this match, so a second break leaves just the refusal.
    EXPECT_FALSE(Finger::CanTap(GetBigger));
    Tap(NoThanks);
    EXPECT_FALSE(IsPaused());
}

TEST_F(HalftimeTest, GetBiggerWithoutAnAdOffersContinueAtOnce) {
    Ads().Rewarded.FillRate = Ads().Interstitial.FillRate = 0;
    StartQuietMatch();
    Player().AddPower(20, true);
    OpenHalftime();
    const int Power = Player().PowerLvl;
    Tap(GetBigger);
    // No time passes after the tap, so Continue must be ready at once, with the power unchanged.
    EXPECT_TRUE(Finger::Tap(Continue));
    EXPECT_EQ(Player().PowerLvl, Power);
    EXPECT_FALSE(IsPaused());
}

TEST_F(HalftimeTest, LobbyCountdownEndsInAnInterstitialUnlessItIsHidden) {
    Boot();
    WaitForAds();
    LiftInterstitialCooldowns();
    GameInstance::GetInterCounter()->SecondsBetween = 0;
    Object& Countdown = Lobby().m_adsBreakPanel->GetObject();

    Game().ShowInterSoonPanel(3);
    Advance(2);
    // Hiding the panel two seconds in must end the first countdown. The second one starts afresh:
    // nothing by 2.9 seconds, although 4.9 have passed since the first call, and an ad by 3.2.
    Countdown.SetActive(false);
    Game().ShowInterSoonPanel(3);
    Advance(2.9);
    EXPECT_THAT(GetAdsStarted(), IsEmpty());
    Advance(0.3);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("inter_lobby"));
    EXPECT_FALSE(Countdown.IsActiveSelf());
}

TEST(HalftimeWarning, SettlesThenCountsDownAndHides) {
    using namespace Content::UiKit;
    Harness Run;
    Object& Root = Object::Create("Banner");
    auto& Banner = Root.AddComponent<HalftimeWarning>();
    Banner.TimerText = &AddLabel(Root, "Timer", Fill);
    Banner.HalfTimeText = &AddLabel(Root, "Title", Fill);
    Banner.PositionRef = &Object::Create("Corner").GetTransform();
    Banner.PositionRef->SetPosition({300, 700, 0});
    // On a linear curve the scale equals the elapsed time, hence 0.5 after half a second.
    Banner.ElasticCurve = AnimationCurve::Linear(0, 0, 1, 1);

    Banner.Show();
    Run.Advance(0.5);
    EXPECT_THAT(Root.GetTransform().GetLocalScale(), IsNear(Vec3(0.5f)));
    Run.Advance(2);
    EXPECT_THAT(Root.GetTransform().GetPosition(), IsNear({300, 700, 0}));
    EXPECT_THAT(Root.GetTransform().GetLocalScale(), IsNear(Vec3(0.3f)));
    EXPECT_FALSE(Banner.HalfTimeText->GetObject().IsActiveSelf());
    EXPECT_EQ(Banner.TimerText->GetText(), "9");

    Banner.UpdateTimeLeft(3);
    for (const char* Count : {"2", "1"}) {
        Run.Advance(1);
        EXPECT_EQ(Banner.TimerText->GetText(), Count);
        EXPECT_TRUE(Root.IsActiveSelf());
    }
    // At the third second the banner hides instead of showing a zero.
    Run.Advance(1);
    EXPECT_FALSE(Root.IsActiveSelf());
}

}  // namespace
}  // namespace Gorvane
