/*
 * Checks which analytics events leave the game and in what form, using simulated reporters in
 * place of the real services. Named events go out as a name followed by JSON, and ad events reach
 * the same reporter through the ads manager's notifications. Ad revenue goes separately to the
 * backend as an impression event. The remaining tests cover doubled, absent and incomplete
 * analytics objects.
 */
#include "content/services/ServiceObjects.h"
#include "engine/core/SceneManager.h"
#include "platform/analytics/SimulatedEventReporter.h"
#include "services/ads/BrenvikCustomSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetricaComp.h"
#include "tests/services/ServicesFixture.h"

namespace Brenvik {
namespace {

using namespace BrenvikAnalytics;
using namespace Engine;
using namespace Platform;
using namespace testing;

struct AnalyticsTest : ServicesFixture {
    static SimulatedEventReporter& Reporter() { return SimulatedEventReporter::Get(); }

    // Builds the expected text of an ad event. The connection is fixed at 1, so it suits events
    // raised while online.
    static std::string AdEvent(const std::string& Name, const std::string& Type, const std::string& Placement,
                               const std::string& Result = "available") {
        return Name + R"( {"ad_type":")" + Type + R"(","placement":")" + Placement + R"(","connection":1,"result":")" +
               Result + R"("})";
    }
};

TEST_F(AnalyticsTest, NamedEventsAreSentAsJsonEvenBeforeConsent) {
    Launch();
    EXPECT_EQ(Reporter().Options, (FReporterOptions{Settings()->appmetricaKey, true, true, 300, false, false, false}));

    AnalyticsManager::CustomEvent("level_start");
    // Values keep their JSON type: the quote is escaped, numbers stay unquoted, and a parameter
    // given by name alone becomes null.
    AnalyticsManager::CustomEvent("mixed", {{"text", "a\"b"}, {"int", 3}, {"decimal", 0.5}, {"empty"}});
    AnalyticsManager::RateUs(5);
    EXPECT_THAT(TakeReported(),
                ElementsAre("level_start {}", R"(mixed {"text":"a\"b","int":3,"decimal":0.5,"empty":null})",
                            R"(rate_us {"rate_result":5})"));
    // Ordinary events are left to the reporter's own sending. A flush happens when the third
    // argument asks for it, and the test group assignment adds the second one.
    EXPECT_EQ(Reporter().Flushes, 0);

    AnalyticsManager::CustomEvent("urgent", {}, true);
    AnalyticsManager::ABTestInitMetricaAttributes("B");
    EXPECT_EQ(Reporter().Flushes, 2);
    EXPECT_THAT(Reporter().ProfileAttributes, ElementsAre(Pair("ab_test_group", "B")));
}

TEST_F(AnalyticsTest, AdsAndTheirRevenueAreReportedAfterTheLoadingSceneIsGone) {
    LaunchWithAds();
    EXPECT_THAT(
        TakeReported(),
        ElementsAre(StartsWith("LevelPlayInit"), AdEvent("video_ads_available", "banner", "banner"),
                    AdEvent("video_ads_started", "banner", "banner"), AdEvent("video_ads_watch", "banner", "banner")));
    SceneManager::Register("Level", [] {});
    // The managers and their subscriptions must outlive the scene they were launched in. The step
    // lets the load take place, and the clear drops the backend events of the launch.
    SceneManager::LoadScene("Level");
    Step();
    Backend().Events.Clear();

    AdsManager::ShowRewarded(Asker(), Record(), "craft");
    Advance(2);
    // An ad without revenue makes no impression event, so the backend list below holds the
    // rewarded ad's entry alone, with its value of 0.02.
    Mediation().Interstitial.Revenue = 0;
    AdsManager::ShowInterForced(Asker(), Record(), "inter_restart");
    Advance(2);
    EXPECT_THAT(TakeReported(), ElementsAre(AdEvent("video_ads_available", "rewarded", "craft"),
                                            AdEvent("video_ads_started", "rewarded", "craft"),
                                            AdEvent("video_ads_watch", "rewarded", "craft", "watched"),
                                            AdEvent("video_ads_available", "interstitial", "inter_restart"), _, _));
    const FAnalyticsEvent Impression{"ad_impression",
                                     {{"ad_platform", Mediation().GetName()},
                                      {"ad_source", "simnet"},
                                      {"ad_unit_name", "rewarded_unit"},
                                      {"ad_format", "rewarded"},
                                      {"value", 0.02},
                                      {"currency", "USD"}}};
    EXPECT_THAT(Backend().Events.GetEntries(), ElementsAre(Impression));
}

TEST_F(AnalyticsTest, DisplayErrorsFillInWhatIsMissing) {
    LaunchWithAds();
    Mediation().Rewarded.ShowFailureRate = 1;
    AdsManager::ShowRewarded(Asker(), Record(), "p");
    Step();
    const AppMetricaComp& Component = *Object::FindFirstOfType<AppMetricaComp>();
    // These direct calls supply what the simulated network does not: an error without message or
    // details, then no error at all. An absent network becomes "unknown", while an absent message
    // or code becomes the text "NULL".
    Component.VideoAdError(FAdError{7, "", FAdDetails()}, EAdType::INTER, "p");
    Component.VideoAdError(std::nullopt, EAdType::INTER, "p");

    EXPECT_THAT(
        TakeReported(),
        IsSupersetOf(
            {R"(ad_display_error {"network":"simnet","error_message":"Show failed","error_code":"410","placement":"p"})",
             R"(ad_display_error {"network":"unknown","error_message":"NULL","error_code":"7","placement":"p"})",
             R"(ad_display_error {"network":"unknown","error_message":"NULL","error_code":"NULL","placement":"p"})"}));
}

TEST_F(AnalyticsTest, AttributionStartsOnceWhateverIsDoubled) {
    // A second analytics object is built during the launch, and Init is then called again on the
    // surviving one. Both are refused with an error, and attribution still starts once.
    LaunchUntilReady([](Object&) { Gorvane::Content::BuildAnalytics(); });
    AnalyticsManager::Instance().Init();
    Advance(1);
    EXPECT_THAT(GetErrors(), ElementsAre("Already have Analytics on scene!", HasSubstr("for the second time")));
    EXPECT_EQ(Attribution().Starts, 1);
    EXPECT_EQ(Attribution().DeveloperKey, Settings()->APPSFLYER_SDK_KEY);
    EXPECT_TRUE(Attribution().bCollectsConsentData);
    // One banner was shown, so a count of 2 would mean that the ad events had been subscribed to
    // twice.
    EXPECT_EQ(Reporter().EventCounts["video_ads_watch"], 1);
}

TEST_F(AnalyticsTest, AMissingManagerOrReporterDropsTheEventWithAnError) {
    AnalyticsManager::CustomEvent("lost");
    // Instance creates a manager on demand, but without a reporter component. That gives the
    // second "lost" event a different error from the first.
    Object& Holder = AnalyticsManager::Instance().GetObject();
    AnalyticsManager::CustomEvent("lost");
    Holder.AddComponent<AppMetricaComp>();
    AnalyticsManager::CustomEvent("sent");

    EXPECT_THAT(GetErrors(),
                ElementsAre("[Brenvik] Analytics Manager doesn't exist!", "AnalyticsManager wasn't created yet!",
                            "[Brenvik] AppMetricaComp doesn't exist here!"));
    // Events that failed are dropped, not queued, so adding the reporter later does not bring them
    // back.
    EXPECT_THAT(TakeReported(), ElementsAre("sent {}"));
}

TEST_F(AnalyticsTest, AdsWorkWithoutAnalytics) {
    Launch();
    // Removed right after the launch, before the ads start looking for it. They log its absence
    // once and go on to play and pay as usual.
    AnalyticsManager::Destroy(true);
    Advance(1);
    EXPECT_EQ(CountLogs("[Brenvik] Error in initializing Analytics! It doesn't exist on Scene!"), 1);
    AdsManager::ShowRewarded(Asker(), Record(), "p");
    Advance(2);
    EXPECT_THAT(Results, ElementsAre(true));
}

}  // namespace
}  // namespace Brenvik
