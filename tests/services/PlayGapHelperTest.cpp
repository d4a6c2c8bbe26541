/*
 * Drives PlayGapHelper against the simulated offline ad service and checks when it agrees to show,
 * which asker gets the result and what is reported. The ad scene runs here without the game.
 * Callbacks made by Record collect outcomes in Results, while TakeReported empties the event log,
 * so each call sees only what is new.
 */
#include "services/offline/PlayGapHelper.h"

#include "platform/offlineads/SimulatedOfflineAds.h"
#include "tests/services/ServicesFixture.h"

namespace Gorvane {
namespace {

using namespace testing;
using Platform::SimulatedOfflineAds;

struct PlayGapHelperTest : Brenvik::ServicesFixture {
    PlayGapHelperTest() {
        LaunchWithAds();
        // Drops the events of the launch itself, so that the exact lists in the tests hold only
        // what the tests cause.
        TakeReported();
    }

    static SimulatedOfflineAds& Service() { return SimulatedOfflineAds::Get(); }
};

TEST_F(PlayGapHelperTest, ShowsAdsOnlyOnceTheServiceReportsOffline) {
    SetOnline(false);
    PlayGapHelper& Helper = PlayGapHelper::I();
    EXPECT_THAT(Service().Key, Optional(SizeIs(16)));
    EXPECT_EQ(Service().DoNotSell, false);
    EXPECT_EQ(Service().HasUserConsent, true);
    // The connection is already off, yet the request is refused until a Step has passed. In the
    // loop below, later switches take effect at once.
    EXPECT_FALSE(Helper.ShowReward(Record()));

    Step();
    for (const auto Show : {&PlayGapHelper::ShowReward, &PlayGapHelper::ShowInter}) {
        SetOnline(false);
        EXPECT_TRUE((Helper.*Show)(Record()));
        Advance(2);
        EXPECT_THAT(TakeReported(), ElementsAre(R"(playgap {"impression":0})", R"(playgap {"show_completed":0})"));
        SetOnline(true);
        EXPECT_FALSE((Helper.*Show)(Record()));
    }
    // The three refused requests never call back; only the two completed shows do.
    EXPECT_THAT(Results, ElementsAre(true, true));
    EXPECT_EQ(Service().RewardedShows, 1);
    EXPECT_EQ(Service().InterstitialShows, 1);
}

TEST_F(PlayGapHelperTest, OnlyTheFirstResultOfAShowReachesTheAsker) {
    PlayGapHelper& Helper = PlayGapHelper::I();
    SetOnline(false);
    // A rate of 1 makes the show fail for certain.
    Service().ShowFailureRate = 1;
    EXPECT_TRUE(Helper.ShowReward(Record()));
    Step();
    // This late completion is still reported, but the asker has already had its false and must not
    // hear a second result.
    Service().OnShowCompleted.Raise();
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_THAT(TakeReported(), ElementsAre(R"(playgap {"show_failed":0})", R"(playgap {"show_completed":0})"));
}

TEST_F(PlayGapHelperTest, ASecondRequestFailsAndLeavesTheFirstAskerItsAnswer) {
    PlayGapHelper& Helper = PlayGapHelper::I();
    SetOnline(false);
    std::optional<bool> First;
    // The first asker writes to its own variable, so its answer can't be confused with the second
    // one's in Results.
    Helper.ShowReward([&First](bool bSuccess) { First = bSuccess; });
    // True here doesn't mean that an ad is shown: the request is taken, and its callback then
    // receives false.
    EXPECT_TRUE(Helper.ShowInter(Record()));
    Advance(2);
    EXPECT_EQ(First, true);
    EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(PlayGapHelperTest, AnAdIsShownUnderThePlayersLatestAnswer) {
    PlayGapHelper& Helper = PlayGapHelper::I();
    SetOnline(false);
    for (const bool bConsents : {false, true}) {
        Consent().bUserConsents = bConsents;
        Helper.ShowReward(Record());
        // Checked while the show is still running, so the consent has to be passed on with each
        // request and not just at the start.
        EXPECT_EQ(Service().HasUserConsent, bConsents);
        // Lets the show end, since a request made during another one fails.
        Advance(2);
    }
}

TEST_F(PlayGapHelperTest, TheBannerShowsOnlyOffline) {
    PlayGapHelper& Helper = PlayGapHelper::I();
    EXPECT_FALSE(Helper.ToggleBanner(true));
    EXPECT_FALSE(Service().bBannerShown);
    SetOnline(false);
    EXPECT_TRUE(Helper.ToggleBanner(true));
    EXPECT_TRUE(Service().bBannerShown);
    SetOnline(true);
    // Hiding works online as well, although showing is refused there; otherwise a banner would
    // stay up after the connection returns.
    EXPECT_TRUE(Helper.ToggleBanner(false));
    EXPECT_FALSE(Service().bBannerShown);
}

TEST_F(PlayGapHelperTest, ADestroyedHelperHearsNothingAndNoGameMeansNoPayment) {
    PlayGapHelper::I();
    Service().OnUserClaimedRewards.Raise({"a"});
    PlayGapHelper::Destroy(true);
    Step(2);
    SetOnline(false);
    Service().OnShowCompleted.Raise();
    // Only the claim raised before Destroy is reported. The completion raised after it finds no
    // listener.
    EXPECT_THAT(TakeReported(), ElementsAre(R"(playgap {"user_claimed_rewards":0})"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

}  // namespace
}  // namespace Gorvane
