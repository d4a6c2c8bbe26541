#pragma once

#include "engine/core/Behaviour.h"
#include "platform/ads/AdReports.h"
#include "platform/attribution/IAttribution.h"
#include "services/attribution/AFAttributionSetup.h"

#include <string>

namespace BrenvikAnalytics {

// Starts the install-attribution service, applies the campaign it reports, and sends it the ad revenue.
class AppsFlyerComp final : public Engine::Behaviour, public Platform::IConversionReceiver {
public:
    static constexpr const char* CUSTOM_AD_REVENUE_PREFIX = "ad_revenue_custom_";

    bool m_debugMode = false;

    void Init();

    void onConversionDataSuccess(const std::string& ConversionData) override;
    void onConversionDataFail(const std::string& Error) override;
    void onAppOpenAttribution(const std::string& AttributionData) override;
    void onAppOpenAttributionFailure(const std::string& Error) override;

    void LogAdRevenue(const Platform::FImpression& Impression);
    // Sent only when the campaign set a revenue filter, whether or not the network passes it.
    void CustomAdRevenueEvent(const Platform::FImpression& Impression) const;

private:
    // False for a report that does not say whether this is the first launch.
    bool ActOnConversionData(const Engine::Json& Data);

    Brenvik::AFAttributionSetup m_attributionSetup;
    bool m_hasSuccessfullConversionData = false;
};

}  // namespace BrenvikAnalytics
