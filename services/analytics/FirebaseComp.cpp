#include "services/analytics/FirebaseComp.h"

#include "engine/core/Log.h"
#include "platform/ads/IAdMediation.h"
#include "platform/analytics/IAnalyticsBackend.h"
#include "services/ads/AdsManager.h"

#include <fmt/core.h>

namespace Brenvik {

using namespace Engine;
using namespace Platform;

void FirebaseComp::SetConsentValues(bool bHasConsent) {
    if (!m_initialized) {
        Log::Error("[Brenvik] Consent cannot be set yet: the analytics back end is not initialized");
    } else if (!AdsManager::IsGDPR()) {
        ApplyConsentValues(bHasConsent);
    }
}

void FirebaseComp::ApplyConsentValues(bool bHasConsent) {
    IAnalyticsBackend::Get().SetConsent({{EConsentType::AdStorage, bHasConsent},
                                         {EConsentType::AdPersonalization, bHasConsent},
                                         {EConsentType::AdUserData, bHasConsent}});
}

void FirebaseComp::LogAdPurchase(const FImpression& Impression) {
    if (!Impression.HasRevenue()) {
        return;
    }
    IAnalyticsBackend::Get().LogEvent({"ad_impression",
                                       {{"ad_platform", IAdMediation::Get().GetName()},
                                        {"ad_source", Impression.AdNetwork},
                                        {"ad_unit_name", Impression.AdUnitName},
                                        {"ad_format", Impression.AdFormat},
                                        {"value", *Impression.Revenue},
                                        {"currency", FImpression::Currency}}});
    if (m_debugLogsOn) {
        Log::Info(fmt::format("[Brenvik] Ad revenue reported: {}", *Impression.Revenue));
    }
}

void FirebaseComp::Start() {
    StartTask(Initialize());
}

Task<> FirebaseComp::Initialize() {
    IAnalyticsBackend& Backend = IAnalyticsBackend::Get();
    const std::optional<std::string> Status = co_await Backend.CheckDependencies();
    m_bCheckEnded = true;
    if (Status != IAnalyticsBackend::StatusAvailable) {
        Log::Error("[Brenvik] The analytics back end's dependencies are not available: " + Status.value_or("failed"));
        co_return;
    }
    Backend.CreateDefaultApp();
    Backend.SetCollectionEnabled(true);
    m_initialized = true;
    IAdMediation::Get().OnImpressionDataReady.Add(this, &FirebaseComp::LogAdPurchase);
    if (m_debugLogsOn) {
        Log::Info("[Brenvik] The analytics back end has started");
    }
}

}  // namespace Brenvik
