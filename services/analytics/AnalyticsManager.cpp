/*
 * Gives the game static calls for analytics and passes them to the one reporter component. Awake
 * claims the single instance, Start hooks it to the ad manager, and Init starts attribution
 * separately. Every static event goes through RequireReporter, so with no manager or reporter it
 * is logged as an error and dropped. Only Instance makes a missing manager; sending an event does
 * not.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppMetricaComp.h"
#include "services/analytics/AppsFlyerComp.h"

namespace BrenvikAnalytics {

using namespace Engine;
using Brenvik::AdInfo;

namespace {

constexpr const char* MissingReporterError = "[Brenvik] AppMetricaComp doesn't exist here!";

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    if (!m_instance) {
        Log::Error("AnalyticsManager wasn't created yet!");
        m_instance = &Object::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }
    return *m_instance;
}

void AnalyticsManager::Destroy(bool bImmediate) {
    if (m_instance) {
        (bImmediate ? Object::DestroyImmediate : Object::Destroy)(&m_instance->GetObject());
    }
}

void AnalyticsManager::CustomEvent(const std::string& EventName, const Platform::EventParameters& Parameters,
                                   bool bSendEventsBuffer) {
    // The null check is the whole failure path: RequireReporter has already logged the reason, so
    // this and the calls below add no message of their own.
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->SendCustomEvent(EventName, Parameters, bSendEventsBuffer);
    }
}

void AnalyticsManager::RateUs(int Result) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->RateUs(Result);
    }
}

void AnalyticsManager::ABTestInitMetricaAttributes(const std::string& Group) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->ABTestInitMetricaAttributes(Group);
    }
}

void AnalyticsManager::OnAdStarted(const AdInfo& Info) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->VideoAdStarted(Info);
    }
}

void AnalyticsManager::OnAdWatched(const AdInfo& Info) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->VideoAdWatched(Info);
    }
}

void AnalyticsManager::OnAdAvailable(const AdInfo& Info) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->VideoAdAvailable(Info);
    }
}

void AnalyticsManager::OnAdError(const Platform::FAdError& Error, Brenvik::EAdType Type, const std::string& Placement) {
    if (const AppMetricaComp* Reporter = RequireReporter()) {
        Reporter->VideoAdError(Error, Type, Placement);
    }
}

void AnalyticsManager::Init() {
    // Guards the attribution start and the subscription it makes, which a second run would repeat.
    if (m_initialized) {
        Log::Error("[Brenvik] Analytics is trying to initialize for the second time. Check if there is a logic error!");
        return;
    }
    if (m_appMetricaComp) {
        Log::Info("[Brenvik] Event reporter initialized");
    } else {
        Log::Error(MissingReporterError);
    }
    m_appsFlyerComp = GetComponent<AppsFlyerComp>();
    if (m_appsFlyerComp) {
        m_appsFlyerComp->Init();
        Log::Info("[Brenvik] Attribution initialized");
    } else {
        Log::Error("[Brenvik] AppsFlyerComp doesn't exist here!");
    }
    // Set even when a component was missing, so a later call does not try again. A missing
    // reporter can still be picked up by RequireReporter, but AppsFlyerComp must be on the object
    // before Init.
    m_initialized = true;
}

void AnalyticsManager::SubscribeToAdsManager() {
    if (auto* Ads = Object::FindFirstOfType<Brenvik::AdsManager>()) {
        // The handlers are static and find the reporter at the time of each event. Note the
        // pairing: e_onAdShown is reported as watched, and e_onAdStarted as started.
        Ads->e_onAdAvailable.Add(this, &OnAdAvailable);
        Ads->e_onAdShown.Add(this, &OnAdWatched);
        Ads->e_onAdDisplayError.Add(this, &OnAdError);
        Ads->e_onAdStarted.Add(this, &OnAdStarted);
    }
}

void AnalyticsManager::Awake() {
    // A duplicate destroys its own object and returns before it touches m_instance, so the first
    // manager keeps its place and its components.
    if (m_instance && m_instance != this) {
        Object::Destroy(&GetObject());
        Log::Error("Already have Analytics on scene!");
        return;
    }
    m_instance = this;
    GetObject().DontDestroyOnLoad();
    m_appMetricaComp = GetComponent<AppMetricaComp>();
}

void AnalyticsManager::Start() {
    // The instance check keeps a duplicate from subscribing, which would report each ad event
    // twice through the shared reporter.
    if (m_subscribeToAdsOnStart && m_instance == this) {
        SubscribeToAdsManager();
    }
}

AppMetricaComp* AnalyticsManager::RequireReporter() {
    if (!m_instance) {
        Log::Error("[Brenvik] Analytics Manager doesn't exist!");
        return nullptr;
    }
    // A reference, so a reporter found below is stored in the manager and later calls skip the
    // search. This covers a component added after Awake.
    Ref<AppMetricaComp>& Reporter = m_instance->m_appMetricaComp;
    if (!Reporter) {
        Reporter = m_instance->GetComponent<AppMetricaComp>();
    }
    if (!Reporter) {
        Log::Error(MissingReporterError);
    }
    return Reporter;
}

}  // namespace BrenvikAnalytics
