#pragma once

#include "engine/core/Behaviour.h"
#include "platform/ads/AdReports.h"
#include "platform/analytics/EventParameters.h"
#include "services/ads/AdInfo.h"

#include <string>

namespace BrenvikAnalytics {

class AppMetricaComp;
class AppsFlyerComp;

// The entry point for analytics: forwards named events and the ad manager's events to the event reporter, and starts
// the attribution component. It lives for the whole run.
class AnalyticsManager final : public Engine::Behaviour {
public:
    static constexpr const char* VERSION = "1.0.9";

    // The ad manager calls Init once consent is settled.
    bool m_useAutoInit = true;
    bool m_subscribeToAdsOnStart = true;

    // Without a manager: logs an error and makes one.
    static AnalyticsManager& Instance();
    static bool Exist() { return m_instance != nullptr; }
    static void Destroy(bool bImmediate);

    // For example CustomEvent("level_end", {{"result", "killed"}}).
    static void CustomEvent(const std::string& EventName, const Platform::EventParameters& Parameters = {},
                            bool bSendEventsBuffer = false);
    static void RateUs(int Result);
    static void ABTestInitMetricaAttributes(const std::string& Group);

    static void OnAdStarted(const Brenvik::AdInfo& Info);
    static void OnAdWatched(const Brenvik::AdInfo& Info);
    static void OnAdAvailable(const Brenvik::AdInfo& Info);
    static void OnAdError(const Platform::FAdError& Error, Brenvik::EAdType Type, const std::string& Placement);

    void Init();
    void SubscribeToAdsManager();

protected:
    void Awake() override;
    void Start() override;

private:
    // Null, with an error log, when the manager or its reporter is missing.
    static AppMetricaComp* RequireReporter();

    static inline Engine::Ref<AnalyticsManager> m_instance;

    Engine::Ref<AppMetricaComp> m_appMetricaComp;
    Engine::Ref<AppsFlyerComp> m_appsFlyerComp;
    bool m_initialized = false;
};

}  // namespace BrenvikAnalytics
