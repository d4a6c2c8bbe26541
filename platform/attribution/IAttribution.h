#pragma once

#include "engine/core/Service.h"
#include "platform/analytics/EventParameters.h"

#include <string>

namespace Platform {

// Receives the attribution service's reports: JSON objects, or the text of an error.
class IConversionReceiver {
public:
    virtual void onConversionDataSuccess(const std::string& ConversionData) = 0;
    virtual void onConversionDataFail(const std::string& Error) = 0;
    virtual void onAppOpenAttribution(const std::string& AttributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& Error) = 0;

protected:
    ~IConversionReceiver() = default;
};

struct FAdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    EventParameters Extras;

    bool operator==(const FAdRevenue&) const = default;
};

// The install-attribution service.
class IAttribution : public Engine::Service {
public:
    static IAttribution& Get();

    virtual void SetDebug(bool bEnabled) = 0;
    // The receiver hears nothing more once Owner is destroyed.
    virtual void Init(const std::string& DeveloperKey, const Engine::Referent& Owner,
                      IConversionReceiver& Receiver) = 0;
    // Lets the service read the consent string that the consent form stored.
    virtual void EnableConsentDataCollection(bool bEnabled) = 0;
    virtual void Start() = 0;

    // The service's own log.
    virtual void WriteLog(const std::string& Method, const std::string& Text) = 0;
    virtual void LogAdRevenue(const FAdRevenue& Revenue) = 0;
    virtual void SendEvent(const FAnalyticsEvent& Event) = 0;
};

}  // namespace Platform
