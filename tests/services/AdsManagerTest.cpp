/*
 * Runs the ads manager against simulated mediation, consent and network services, and checks that
 * an accepted request is answered once with the right result. Requests go through static functions
 * that take an asker, a callback and a placement, and Record() collects the answers in Results.
 * Advancing the harness plays the ad, its closing and any late reward. Tests that loop over cases
 * call Reinstall first and set up the simulated services before launching when the setting affects
 * loading.
 */
#include "content/services/ServiceObjects.h"
#include "services/ads/LevelPlayComp.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/core.h>

#include <algorithm>

namespace Brenvik {
namespace {

using namespace Engine;
using namespace testing;
using enum AdsManager::EResultCode;
using Platform::SimulatedAdMediation;

struct AdsManagerTest : ServicesFixture {
    // Notes every ad event from now on, as its kind, placement and availability.
    void WatchEvents() {
        // The listeners belong to the current manager, so this is called again after each
        // Reinstall and launch. Calling it twice on one manager would note its events twice.
        Events.clear();
        const auto Note = [this](const char* Kind) {
            return [this, Kind](const AdInfo& Info) {
                Events.push_back(fmt::format("{} {} {}{}", Kind, Info.Placement, Info.Availability,
                                             Info.HasInternet ? "" : " offline"));
            };
        };
        Ads().e_onAdAvailable.Add(Note("available"));
        Ads().e_onAdStarted.Add(Note("started"));
        Ads().e_onAdShown.Add(Note("shown"));
        Ads().e_onAdDisplayError.Add([this](const Platform::FAdError&, EAdType, const std::string& Placement) {
            Events.push_back("error " + Placement);
        });
    }

    std::vector<std::string> Events;
};

TEST_F(AdsManagerTest, EveryEndOfAnAdCallsBackOnceAndLoadsTheNext) {
    struct FCase {
        const char* Name;
        EAdType Type;
        void (*Script)(SimulatedAdMediation&);
        bool bSuccess;
        std::vector<std::string> Ending;
    };
    using enum EAdType;
    // A rewarded ad pays when the reward comes, even 0.3 seconds after the close, and reports
    // "canceled" otherwise. An interstitial pays even if skipped and fails only when it cannot be
    // shown. A failed show still ends with a "shown" event after its error.
    const FCase Cases[] = {
        {"watched", REWARDED, [](auto&) {}, true, {"shown p watched"}},
        {"closed before rewarded", REWARDED, [](auto& M) { M.LateRewardSeconds = 0.3; }, true, {"shown p watched"}},
        {"closed early", REWARDED, [](auto& M) { M.Rewarded.EarlyCloseRate = 1; }, false, {"shown p canceled"}},
        {"failed", REWARDED, [](auto& M) { M.Rewarded.ShowFailureRate = 1; }, false, {"error p", "shown p canceled"}},
        {"dismissed", INTER, [](auto&) {}, true, {"shown p available"}},
        {"skipped", INTER, [](auto& M) { M.Interstitial.EarlyCloseRate = 1; }, true, {"shown p available"}},
        {"broken", INTER, [](auto& M) { M.Interstitial.ShowFailureRate = 1; }, false, {"error p", "shown p available"}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Reinstall();
        LaunchWithAds();
        Case.Script(Mediation());
        // Most ads play over a paused match.
        Time::SetTimeScale(0);

        const auto Show = Case.Type == REWARDED ? AdsManager::ShowRewarded : AdsManager::ShowInterForced;
        WatchEvents();
        ASSERT_EQ(Show(Asker(), Record(), "p"), OK);
        // Both events are raised during the request itself. The exchange empties the list so that
        // the later check sees just the ending.
        EXPECT_THAT(std::exchange(Events, {}), ElementsAre("available p available", "started p available"));
        Advance(3);
        EXPECT_THAT(Results, ElementsAre(Case.bSuccess));
        EXPECT_EQ(Events, Case.Ending);
        // Succeeds only if the next ad was loaded after the first one ended, including after a
        // failed show.
        EXPECT_EQ(Show(Asker(), Record(), "p"), OK);
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

TEST_F(AdsManagerTest, AFailedShowDoesNotTaintTheNextInterstitial) {
    LaunchWithAds();
    // The failure comes first, so a leftover failure mark would turn the second answer into false
    // as well.
    for (const float FailureRate : {1.0f, 0.0f}) {
        Mediation().Interstitial.ShowFailureRate = FailureRate;
        ASSERT_EQ(AdsManager::ShowInterForced(Asker(), Record(), "p"), OK);
        Advance(2);
    }
    EXPECT_THAT(Results, ElementsAre(false, true));
}

TEST_F(AdsManagerTest, SubstitutesTheOtherKindOnlyWhenTheAskedOneIsNotLoaded) {
    struct FCase {
        bool bAskRewarded;
        float RewardedFill, InterFill;
        bool bOnCooldown;
        const char* Started;
    };
    // The suffix tells who stood in: "_i" is an interstitial played for a rewarded request, "_r"
    // the reverse. Cooldown does not stop an interstitial that stands in for a rewarded ad (second
    // row). It does refuse a request for an interstitial, and then no rewarded ad is offered in
    // its place (sixth row).
    for (const FCase& Case : std::initializer_list<FCase>{{true, 1, 1, true, "started p available"},
                                                          {true, 0, 1, true, "started p_i available"},
                                                          {true, 0, 0, false, nullptr},
                                                          {false, 1, 1, false, "started p available"},
                                                          {false, 1, 0, false, "started p_r available"},
                                                          {false, 1, 0, true, nullptr},
                                                          {false, 0, 0, false, nullptr}}) {
        SCOPED_TRACE(
            fmt::format("{} {} {} {}", Case.bAskRewarded, Case.RewardedFill, Case.InterFill, Case.bOnCooldown));
        Reinstall();
        // Fill rates are set before the launch because the first ads are loaded during it.
        Mediation().Rewarded.FillRate = Case.RewardedFill;
        Mediation().Interstitial.FillRate = Case.InterFill;
        LaunchWithAds();
        if (Case.bOnCooldown) {
            AdsManager::RestartInterstitialCooldown();
        }
        WatchEvents();

        const auto Show =
            Case.bAskRewarded ? AdsManager::ShowRewardedWithSubstitution : AdsManager::ShowInterWithSubstitution;
        // Without an asker the request is refused and its callback is not called, so Results stays
        // free of an extra false.
        EXPECT_FALSE(Show(nullptr, Record(), "p"));
        EXPECT_EQ(Show(Asker(), Record(), "p"), Case.Started != nullptr);
        Advance(2);
        if (Case.Started) {
            EXPECT_THAT(Events, Contains(Case.Started));
            EXPECT_THAT(Results, ElementsAre(true));
        } else {
            EXPECT_THAT(Events, IsEmpty());
            EXPECT_THAT(Results, IsEmpty());
        }
    }
}

TEST_F(AdsManagerTest, ASecondRequestIsRefusedAndTheFirstAskerKeepsItsCallback) {
    LaunchWithAds();
    Object* Second = Asker();
    const AdCallback AskAgain = [&](bool bSuccess) {
        Results.push_back(bSuccess);
        // Asked from inside the callback, while the first ad is still being finished, so the
        // manager must still count as busy.
        EXPECT_EQ(AdsManager::ShowInterForced(Second, nullptr, "too_soon"), ERROR);
    };
    ASSERT_EQ(AdsManager::ShowRewarded(Asker(), AskAgain, "first"), OK);
    Advance(0.5);
    WatchEvents();

    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(Second, Record(), "second"));
    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(Second, Record(), "second"));
    Advance(1);
    // Each refused substitution request answers its own callback with false at once. The true that
    // follows belongs to the first asker, whose ad was left undisturbed.
    EXPECT_THAT(Results, ElementsAre(false, false, true));
    EXPECT_THAT(Events, ElementsAre("shown first watched"));
    EXPECT_EQ(Mediation().Interstitial.Impressions, 0);
}

TEST_F(AdsManagerTest, AStrayRewardDoesNotEndTheInterstitialThatFollows) {
    LaunchWithAds();
    // The manager waits about half a second after the close for a reward. One that is a full
    // second late misses that wait, so the first ad is answered with false.
    Mediation().LateRewardSeconds = 1;
    ASSERT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "first"), OK);
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }));

    ASSERT_EQ(AdsManager::ShowInterForced(Asker(), Record(), "second"), OK);
    // The stray reward lands within this time while the interstitial is still playing, and must
    // not answer for it. The true arrives when the interstitial itself ends, about one second
    // after its request.
    Advance(0.9);
    EXPECT_THAT(Results, ElementsAre(false));
    Advance(0.2);
    EXPECT_THAT(Results, ElementsAre(false, true));
}

TEST_F(AdsManagerTest, AStrayRewardDoesNotPayTheRewardedAdThatFollows) {
    struct FCase {
        const char* Name;
        // From the first ad's answer to the second request; the stray lands half a second after that answer.
        double RequestAfter;
        // The length of the frame after the request.
        double FirstFrame;
        std::vector<std::string> Reports;
    };
    // In the first case the second ad is already on the screen when the stray comes. In the
    // second, the request is made at 0.3 and the next frame lasts 0.4, so the stray due at 0.5
    // falls inside that frame and is handled before the display.
    const FCase Cases[] = {
        {"on the screen", 0, Harness::FrameTime, {"displayed", "rewarded", "dropped", "closed"}},
        {"before the display", 0.3, 0.4, {"rewarded", "dropped", "displayed", "closed"}},
    };
    const std::pair<const char*, const char*> Markers[] = {{"Rewarded_OnAdDisplayed", "displayed"},
                                                           {"Rewarded_OnAdRewarded", "rewarded"},
                                                           {"Rewarded_OnAdClosed", "closed"},
                                                           {"was answered already; it is dropped", "dropped"}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Reinstall();
        LaunchWithAds();
        // The order of callbacks is read from the component's debug lines, so they have to be
        // switched on.
        Ads().GetComponent<LevelPlayComp>()->m_debugLogsOn = true;
        Mediation().LateRewardSeconds = 1;
        ASSERT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "first"), OK);
        ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }));

        // The second ad earns no reward of its own, so a true in Results could come only from the
        // stray one.
        Mediation().Rewarded.EarlyCloseRate = 1;
        Advance(Case.RequestAfter);
        // Drops the first ad's lines, so that the reports cover the second request alone.
        ClearLog();
        ASSERT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "second"), OK);
        Step(1, Case.FirstFrame);
        Advance(2);
        EXPECT_THAT(Results, ElementsAre(false, false));

        std::vector<std::string> Reports;
        for (const FLogEntry& Entry : GetLog()) {
            for (const auto& [Marker, Report] : Markers) {
                if (Entry.Message.find(Marker) != std::string::npos) {
                    Reports.emplace_back(Report);
                }
            }
        }
        EXPECT_EQ(Reports, Case.Reports);
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

TEST_F(AdsManagerTest, AStrayDismissalDoesNotPayForARewardedAd) {
    LaunchWithAds();
    Mediation().Rewarded.EarlyCloseRate = 1;
    ASSERT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "p"), OK);
    // A dismissal normally pays an interstitial. Raised while a rewarded ad is pending, it must be
    // ignored, leaving the early close to give the single false.
    Ads().GetComponent<LevelPlayComp>()->e_onInterDismissed.Raise();
    Advance(2);
    EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(AdsManagerTest, OverALongUnreliableSessionEveryAdCallsBackOnceAndOnlyWatchedOnesPay) {
    for (Platform::FSimulatedAdUnit* Unit : {&Mediation().Rewarded, &Mediation().Interstitial}) {
        Unit->FillRate = 0.6f;
        Unit->ShowFailureRate = 0.2f;
        Unit->EarlyCloseRate = 0.3f;
    }
    LaunchWithAds();
    Object* Instigator = Asker();
    const SimulatedAdMediation& Service = Mediation();
    const auto Watched = [&] { return Service.Rewarded.Impressions - Service.Rewarded.EarlyCloses; };
    int Shown = 0;
    // Some rewards come after the game has stopped waiting, while the next request's ad plays; they pay nothing.
    int WatchedTooLate = 0;
    for (int Request = 0; Request < 1000; ++Request) {
        const bool bTooLate = Request % 6 == 1;
        // Requests 0, 3 and 6 get rewards that are late but in time, 1, 7 and 13 get rewards past
        // the wait, and the others get them without delay.
        Mediation().LateRewardSeconds = Request % 3 == 0 ? std::optional(0.2)
                                        : bTooLate       ? std::optional(1.5)
                                                         : std::nullopt;
        const int WatchedBefore = Watched();
        Shown += AdsManager::ShowRewardedWithSubstitution(Instigator, Record(), "p") ? 1 : 0;
        // Two seconds are enough for an ad to end, so the next request does not meet a busy
        // manager, whose refusal would add an extra false.
        Advance(2, 0.1);
        WatchedTooLate += bTooLate ? Watched() - WatchedBefore : 0;
    }
    EXPECT_THAT(Results, SizeIs(Shown));
    EXPECT_GT(WatchedTooLate, 0);
    // Rewarded ads pay when watched to the end and rewarded in time. Interstitials pay for each
    // impression, including those closed early.
    EXPECT_EQ(std::ranges::count(Results, true), Watched() - WatchedTooLate + Service.Interstitial.Impressions);
    // A thousand requests produce more events than the log holds, so it must stay at its capacity.
    EXPECT_THAT(Backend().Events.GetEntries(), SizeIs(Backend().Events.Capacity));
}

TEST_F(AdsManagerTest, ADestroyedAskerIsNotCalledButTheAdIsStillReported) {
    LaunchWithAds();
    Object* Gone = Asker();
    ASSERT_EQ(AdsManager::ShowRewarded(Gone, Record(), "p"), OK);
    WatchEvents();
    Object::Destroy(Gone);
    Advance(2);
    EXPECT_THAT(Results, IsEmpty());
    EXPECT_THAT(Events, ElementsAre("shown p watched"));
    EXPECT_EQ(CountLogs("[Brenvik] Ads Instigator was destroyed or nulled"), 1);
}

TEST_F(AdsManagerTest, InterstitialsWaitForTheSessionCooldownAndThenForTheGapAfterAnyAd) {
    // The cooldowns are set in the setup callback, before the manager becomes ready and starts to
    // use them.
    LaunchUntilReady([](Object& AdsObject) {
        AdsObject.GetComponent<AdsManager>()->m_icd = {.cooldownSession = 30, .cooldownBetween = 45};
    });
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 45);
    // Brings game time to 29.9 whatever the launch took, because the session cooldown of 30 is
    // measured from the start of game time. Until it ends, HasLoadedAd also denies the
    // interstitial.
    Advance(29.9 - Time::GameTime(), 0.1);
    EXPECT_NEAR(AdsManager::CooldownLeft(), 0.1, 1e-3);
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER));
    EXPECT_EQ(AdsManager::ShowInter("p"), ON_COOLDOWN);
    Advance(0.2);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER));

    ASSERT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "p"), OK);
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }));
    Time::SetTimeScale(0);
    // A minute at time scale 0 must not count toward the 45 seconds that the rewarded ad has
    // restarted. At 44.9 seconds of running time the request is refused, and at 45.1 it goes
    // through.
    Advance(60, 1);
    Time::SetTimeScale(1);
    Advance(44.9, 0.1);
    EXPECT_EQ(AdsManager::ShowInter("p"), ON_COOLDOWN);
    Advance(0.2);
    EXPECT_EQ(AdsManager::ShowInter("p"), OK);
}

TEST_F(AdsManagerTest, EveryBannerLoadIsReportedAndOnlyAnAllowedBannerShows) {
    LaunchUntilReady();
    WatchEvents();
    Advance(32, 0.1);
    const char* Available = "available banner available";
    // The banner reloads about every 30 seconds, so 32 seconds hold two loads of three events
    // each.
    EXPECT_THAT(Events, ElementsAre(Available, "started banner available", "shown banner available", Available, _, _));

    AdsManager::ToggleBanner(false);
    EXPECT_FALSE(Mediation().Banner.bOnScreen);
    AdsManager::ToggleBanner(true);
    EXPECT_TRUE(Mediation().Banner.bOnScreen);

    Events.clear();
    Ads().m_canShowBanner = false;
    Advance(30, 0.1);
    // With banners disallowed the reload is still reported, but nothing is started or shown, and
    // switching the banner on has no effect.
    EXPECT_THAT(Events, ElementsAre(Available));
    AdsManager::ToggleBanner(true);
    EXPECT_FALSE(Mediation().Banner.bOnScreen);
}

TEST_F(AdsManagerTest, AMissingRewardedAdChecksTheConnection) {
    LoopbackServer Server;
    struct FCase {
        std::string Url;
        int Status;
        bool bDeviceOnline, bOnline;
    };
    // With an empty address the device's own state decides. Otherwise the answer to the request
    // does, against the device's state if need be: 200 means online, while 500 or no connection
    // means offline.
    for (const FCase& Case :
         {FCase{"", 200, true, true}, FCase{"", 200, false, false}, FCase{Server.GetUrl(), 200, false, true},
          FCase{Server.GetUrl(), 500, true, false}, FCase{LoopbackServer::UnreachableUrl, 200, true, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", Case.Url, Case.Status, Case.bDeviceOnline));
        Reinstall();
        OverrideSetting("ConnectivityCheckUrl", '"' + Case.Url + '"');
        Server.SetAnswer({.Status = Case.Status});
        Mediation().Rewarded.FillRate = 0;
        LaunchWithAds();
        SetOnline(Case.bDeviceOnline);

        ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(Asker(), Record(), "p"));
        WatchEvents();
        ASSERT_TRUE(WaitForNetwork(*this, [&] { return !Events.empty(); }));
        const std::string Suffix = Case.bOnline ? "" : " offline";
        EXPECT_THAT(Events, ElementsAre("available p_i not_available" + Suffix));
        EXPECT_EQ(CountLogs("[Brenvik] Some problem with connection."), Case.bOnline ? 0 : 1);

        SetOnline(true);
        Advance(31, 0.1);
        // Later banner events still carry the last check's result, although the device is back
        // online, because nothing has asked for a new check.
        EXPECT_EQ(Events.back(), "shown banner available" + Suffix);
    }
    // The two cases that use the server's address send one request each.
    EXPECT_THAT(Server.TakeRequests(), AllOf(SizeIs(2), Each(Field(&LoopbackServer::FSeenRequest::Method, "HEAD"))));
}

TEST_F(AdsManagerTest, WithoutAManagerRequestsFailAndOneMadeOnDemandNeverBecomesReady) {
    EXPECT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "p"), ERROR);
    EXPECT_EQ(AdsManager::ShowInter("p"), ERROR);
    EXPECT_EQ(AdsManager::ShowInterForced(Asker(), Record(), "p"), ERROR);
    AdsManager::ToggleBanner(true);
    // The three show requests log this error; ToggleBanner stays silent.
    EXPECT_EQ(CountLogs("[Brenvik] Ads Manager doesn't exist!"), 3);
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 0);
    EXPECT_EQ(AdsManager::CooldownLeft(), -1);

    EXPECT_EQ(AdsManager::Instance().GetName(), "AdsManager");
    EXPECT_EQ(CountLogs("[Brenvik] AdsManager wasn't created yet!"), 1);
    EXPECT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "p"), NOT_LOADED);
    Advance(15, 0.1);
    EXPECT_FALSE(AdsManager::Ready());
    // ERROR and NOT_LOADED are return codes alone: the callbacks handed over with them are not
    // called.
    EXPECT_THAT(Results, IsEmpty());

    AdsManager::Destroy(false);
    EXPECT_FALSE(AdsManager::Exist());
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndStartsNothing) {
    Engine::Ref<Object> Second;
    LaunchUntilReady([&](Object&) { Second = &Gorvane::Content::BuildAdsManager(); });
    Advance(1);
    // Second is a Ref, which compares equal to nullptr once its object is destroyed. One consent
    // form shows that the extra manager did not run the start-up again.
    EXPECT_EQ(Second, nullptr);
    EXPECT_THAT(GetErrors(), ElementsAre("[Brenvik] Two AdsManagers at the same time!"));
    EXPECT_EQ(Consent().FormsShown, 1);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

}  // namespace
}  // namespace Brenvik
