/*
 * Drives LevelPlayComp against the simulated mediation: its start, the loading and showing of ads,
 * the choice of units from the settings, the pause state and the debug logs. Failures are scripted
 * on the mediation or on a single ad unit, and simulated time is moved just short of a retry and
 * then past it. The retry tests set the time scale to 0, so a delay counted in game time would
 * never end. Results are read from request counters, reports and logs.
 */
#include "services/ads/LevelPlayComp.h"

#include "services/ads/BrenvikCustomSettings.h"
#include "services/analytics/AppMetricaComp.h"
#include "services/analytics/FirebaseComp.h"
#include "tests/services/ServicesFixture.h"

namespace Brenvik {
namespace {

using namespace Engine;
using namespace Platform;
using namespace testing;

struct LevelPlayCompTest : ServicesFixture {
    static LevelPlayComp& Wrapper() { return *Ads().GetComponent<LevelPlayComp>(); }
};

TEST_F(LevelPlayCompTest, AFailingStartIsRetriedEveryTenRealSecondsAndDoesNotHoldTheGame) {
    Mediation().InitFailures = 3;
    LaunchUntilReady();
    Time::SetTimeScale(0);
    Advance(9.9);
    EXPECT_EQ(Mediation().InitAttempts, 1);
    // While the start is still failing, a request is answered at once with NOT_LOADED instead of
    // waiting.
    EXPECT_EQ(AdsManager::ShowRewarded(Asker(), Record(), "p"), AdsManager::EResultCode::NOT_LOADED);
    Advance(0.2);
    EXPECT_EQ(Mediation().InitAttempts, 2);
    // Covers two more intervals of ten seconds, so the fourth attempt is the first to succeed.
    Advance(20.2);

    EXPECT_THAT(GetErrors(),
                AllOf(SizeIs(3), Each("[Brenvik] I got SdkInitializationFailedEvent 500: Service unavailable")));
    // Three failures are logged, but only one is reported, followed by the one success.
    EXPECT_THAT(TakeReported(), ElementsAre(R"(LevelPlayInit {"init_failed":"Service unavailable"})",
                                            R"(LevelPlayInit {"init_success":null})"));
    Advance(1);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(LevelPlayCompTest, FailedLoadsAreRetriedAfterFiveRealSeconds) {
    const auto Units = {&Mediation().Rewarded, &Mediation().Interstitial, &Mediation().Banner};
    for (FSimulatedAdUnit* Unit : Units) {
        Unit->FillRate = 0;
        // Without load time the failure comes at once, so the five seconds count from the first
        // request.
        Unit->LoadSeconds = 0;
    }
    LaunchUntilReady();
    std::vector<EAdType> Loaded;
    const ScopedConnection Watch = Ads().e_onNewAdLoaded.Add([&](EAdType Type) { Loaded.push_back(Type); });
    Time::SetTimeScale(0);
    Advance(4.9);
    for (FSimulatedAdUnit* Unit : Units) {
        EXPECT_EQ(Unit->LoadRequests, 1) << Unit->Format;
        Unit->FillRate = 1;
    }
    // Called past the manager with nothing loaded: the wrapper must hold back the shows itself, or
    // FailedShows would rise.
    Wrapper().ShowRewarded();
    Wrapper().ShowInter();
    Advance(0.3);

    EXPECT_THAT(Loaded, ElementsAre(EAdType::INTER, EAdType::REWARDED));
    EXPECT_EQ(Mediation().Rewarded.FailedShows + Mediation().Interstitial.FailedShows, 0);
    EXPECT_TRUE(Mediation().Banner.bOnScreen);

    // A banner that has loaded once stays up through a failed refresh.
    Mediation().Banner.FillRate = 0;
    Advance(40, 0.1);
    // One request failed, one filled the banner and one was the failed refresh. Retrying that
    // every five seconds would have added several more requests in this time, and a second log
    // line.
    EXPECT_EQ(Mediation().Banner.LoadRequests, 3);
    EXPECT_EQ(CountLogs("[Brenvik] I try to load banner again"), 1);
}

TEST_F(LevelPlayCompTest, TheSettingsChooseTheUnitsAndTheBanner) {
    struct FCase {
        const char* Setting;
        const char* Value;
        std::optional<FBannerOptions> Banner;
    };
    for (const FCase& Case :
         {FCase{"useTopBannerPosition", "false", {{1080, EBannerPosition::BottomCenter, true, false}}},
          FCase{"useTopBannerPosition", "true", {{1080, EBannerPosition::TopCenter, true, true}}},
          FCase{"bUseBanners", "false", std::nullopt}}) {
        SCOPED_TRACE(std::string(Case.Setting) + " " + Case.Value);
        Reinstall();
        OverrideSetting(Case.Setting, Case.Value);
        LaunchWithAds();
        // Switched on in each case, so that with bUseBanners off the setting is shown to outrank
        // the call.
        AdsManager::ToggleBanner(true);
        EXPECT_EQ(Mediation().BannerOptions, Case.Banner);
        EXPECT_EQ(Mediation().Banner.AdUnitId, Case.Banner ? Settings()->BannerID : "");
        EXPECT_EQ(Mediation().Rewarded.AdUnitId, Settings()->RewardedID);
        EXPECT_EQ(Mediation().Interstitial.AdUnitId, Settings()->InterstitialID);
        EXPECT_EQ(Mediation().AppKey, Settings()->levelPlayKey);
    }
}

TEST_F(LevelPlayCompTest, ThePauseStateReachesTheService) {
    LaunchUntilReady();
    GetRuntime().EnterBackground();
    EXPECT_TRUE(Mediation().bPaused);
    GetRuntime().EnterForeground();
    EXPECT_FALSE(Mediation().bPaused);
}

TEST_F(LevelPlayCompTest, DebugModeLogsTheCallbacksButNoKeyOrUnitId) {
    Attribution().Campaign = "ICD_1_1_1_ROFS_simnet_ROFE";
    LaunchUntilReady([](Object& AdsObject) {
        AdsObject.GetComponent<AdsManager>()->m_debugLogsOn = true;
        AdsObject.GetComponent<LevelPlayComp>()->m_debugLogsOn = true;
        AdsObject.GetComponent<LevelPlayComp>()->m_debugTestSuiteOn = true;
        Object::FindFirstOfType<FirebaseComp>()->m_debugLogsOn = true;
        Object::FindFirstOfType<BrenvikAnalytics::AppMetricaComp>()->m_debugLogsOnDevice = true;
    });
    Advance(1);
    // Makes the forced interstitial fail, which the display failure line below needs.
    Mediation().Interstitial.ShowFailureRate = 1;
    for (const auto Show : {AdsManager::ShowRewarded, AdsManager::ShowInterForced}) {
        Show(Asker(), Record(), "p");
        Advance(2);
    }

    EXPECT_THAT(Mediation().MetaData, ElementsAre(Pair("is_test_suite", "enable")));
    EXPECT_TRUE(Mediation().bAdaptersDebug && Mediation().bIntegrationValidated && Mediation().bTestSuiteLaunched);
    // These lines must be found first; otherwise the missing keys could just mean that nothing was
    // logged.
    for (const char* Line : {"[Brenvik] I got Rewarded_OnAdRewarded", "I got ImpressionDataReadyEvent allData: ",
                             "I got Interstitial_OnAdDisplayFailedEvent With Error",
                             "Event: LevelPlayInit and params: \ninit_success: null"}) {
        EXPECT_GT(CountLogs(Line), 0) << Line;
    }
    const BrenvikCustomSettings Keys = *Settings();
    for (const std::string& Secret : {Keys.levelPlayKey, Keys.appmetricaKey, Keys.APPSFLYER_SDK_KEY, Keys.AF_ENCRKEY,
                                      Keys.RewardedID, Keys.InterstitialID, Keys.BannerID}) {
        EXPECT_EQ(CountLogs(Secret), 0) << Secret;
    }
}

}  // namespace
}  // namespace Brenvik
