/*
 * Covers the two ways in which the game shows a full-screen ad: requests that answer through a
 * callback, and the counter that spaces out interstitials. The simulated networks are given their
 * fill and failure rates first, then Prepare boots and lets loading finish, and then the test asks
 * and advances the clock. Results, the list of started ads, the sound state and the gold show what
 * came of it.
 */
#include "foundation/audio/Audio.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "platform/offlineads/SimulatedOfflineAds.h"
#include "services/ads/IntersCounter.h"
#include "tests/support/GameFixture.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdDispatchTest : GameFixture {
    std::vector<bool> Results;
    // Outcomes are kept in order of arrival, so ElementsAre checks how often the callback ran as
    // well as what it was told.
    const Brenvik::AdCallback Record = [this](bool bSuccess) { Results.push_back(bSuccess); };
    Ref<Object> Asker;

    // In the lobby, with whatever can load loaded and the interstitial cooldowns out of the way.
    void Prepare() {
        Boot(EGameMode::DESTROY);
        Asker = &Object::Create("Asker");
        Advance(600, 1);
    }
    bool AskRewarded() { return GameInstance::ShowRewardedWithSubstitution(Asker, Record, "craft"); }
    bool AskInter() { return GameInstance::ShowInterWithSubstitution(Asker, Record, "inter_restart"); }

    static bool IsMuted() { return Game().Audio->IsMuted() && Game().Audio->IsMusicMuted(); }
    static bool IsToastShown() { return Object::FindFirstOfType<Larkspur::UIPopupMessage>() != nullptr; }
    static IntersCounter& Counter() { return *GameInstance::GetInterCounter(); }
};

TEST_F(AdDispatchTest, SoundIsMutedForTheLengthOfAFullScreenAd) {
    Prepare();
    EXPECT_FALSE(IsMuted());
    Game().Audio->SetSFXVolume(0.5f);

    ASSERT_TRUE(AskRewarded());
    // Half a second in, the ad is still open; by 1.5 seconds it has closed and reported.
    Advance(0.5);
    EXPECT_TRUE(IsMuted());
    Advance(1);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_EQ(Game().Audio->GetSFXVolume(), 0.5f);
    EXPECT_EQ(Game().Audio->GetBGMusicVolume(), 1);
}

TEST_F(AdDispatchTest, AnAdThatFailsToShowGivesTheSoundBack) {
    // The ad still loads, so the request is accepted with true and the failure arrives later,
    // through the callback.
    Ads().Rewarded.ShowFailureRate = 1;
    Prepare();
    ASSERT_TRUE(AskRewarded());
    Advance(1);

    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_FALSE(IsMuted());
    ClearLog();
}

TEST_F(AdDispatchTest, AnInterstitialStandsInForAMissingRewardedAd) {
    // Rates are set ahead of Prepare, because that is when the ads load.
    Ads().Rewarded.FillRate = 0;
    Prepare();
    ASSERT_TRUE(AskRewarded());
    Advance(2);

    EXPECT_THAT(GetAdsStarted(), ElementsAre("craft_i"));
    EXPECT_THAT(Results, ElementsAre(true));
}

TEST_F(AdDispatchTest, WithNoAdOnlyARewardedRequestTellsThePlayer) {
    Ads().Rewarded.FillRate = Ads().Interstitial.FillRate = 0;
    Prepare();

    EXPECT_FALSE(AskInter());
    Advance(0.5);
    EXPECT_FALSE(IsToastShown());

    EXPECT_FALSE(AskRewarded());
    Advance(0.5);
    EXPECT_TRUE(IsToastShown());
    // A refusal is told by the return value alone, and the callback stays silent.
    EXPECT_THAT(Results, IsEmpty());
}

TEST_F(AdDispatchTest, OfflineAdsComeFirstKeepTheSoundAndNeverCallADestroyedAsker) {
    Prepare();
    Platform::SimulatedConnectivity::Get().SetOnline(false);
    Step(2);

    ASSERT_TRUE(AskRewarded());
    Advance(0.5);
    EXPECT_FALSE(IsMuted());
    Advance(1);

    ASSERT_TRUE(AskInter());
    // The asker goes while its interstitial is pending, so Results keeps the single entry of the
    // rewarded ad before it.
    Object::Destroy(Asker);
    Advance(2);

    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(GetAdsStarted(), IsEmpty());
    EXPECT_EQ(Platform::SimulatedOfflineAds::Get().InterstitialShows, 1);
}

TEST_F(AdDispatchTest, TheLobbyCountdownEndsInOneInterstitialThatPaysGold) {
    Prepare();
    Counter().ShowInterstitial().Forget();
    // At 2.9 seconds the countdown still runs. The extra request at 3.2 must add neither a second
    // ad nor a second payment, so the gold goes from 100 to 150 once.
    Advance(2.9);
    EXPECT_THAT(GetAdsStarted(), IsEmpty());

    Advance(0.3);
    Counter().ShowInter(true);
    Advance(1.1);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("inter_lobby"));
    EXPECT_EQ(SavedGold(), 150);
    EXPECT_TRUE(Lobby().interIncomePopup->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Counter().bShowingAd || Counter().IntersAllowedToShow());
}

TEST_F(AdDispatchTest, AMatchRestartsTheCountingAndItsInterstitialPaysNothing) {
    Prepare();
    Counter().SecondsBetween = 4;
    Tap("PlayButton");
    Advance(4, 0.25);
    // Four seconds after the tap is still too early and 0.1 more is enough: the interval has to be
    // exceeded, not just reached.
    Counter().ShowInter(false);
    EXPECT_FALSE(Counter().bShowingAd);

    Advance(0.1);
    Counter().ShowInter(false);
    Advance(2);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("inter_combat"));
    EXPECT_EQ(Gold(), 100);
}

TEST_F(AdDispatchTest, ARequestRefusedForAnOpenAdRestartsTheCountingUnpaid) {
    Prepare();
    ASSERT_TRUE(AskRewarded());
    Counter().ShowInter(true);
    Advance(2);

    EXPECT_FALSE(Counter().bShowingAd || Counter().IntersAllowedToShow());
    EXPECT_EQ(Gold(), 100);
    EXPECT_THAT(Results, ElementsAre(true));
}

TEST_F(AdDispatchTest, AnyAdButABannerRestartsTheCounting) {
    Prepare();
    // The banner goes first because the rewarded ad restarts the counting, after which a banner's
    // lack of effect could not be seen.
    for (const auto& [Type, bDue] : {std::pair{Brenvik::EAdType::BANNER, true}, {Brenvik::EAdType::REWARDED, false}}) {
        Counter().OnSomeAdShown({.AdType = Type});
        EXPECT_EQ(Counter().IntersAllowedToShow(), bDue);
    }
}

TEST_F(AdDispatchTest, AFailedRequestRestartsTheCountingUnpaid) {
    Ads().Rewarded.FillRate = Ads().Interstitial.FillRate = 0;
    Prepare();
    Counter().ShowInter(true);

    EXPECT_FALSE(Counter().bShowingAd || Counter().IntersAllowedToShow());
    EXPECT_EQ(Gold(), 100);
}

}  // namespace
}  // namespace Gorvane
