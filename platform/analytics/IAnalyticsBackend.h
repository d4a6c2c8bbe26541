#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Service.h"
#include "platform/analytics/EventParameters.h"

#include <map>
#include <string>

namespace Platform {

enum class EConsentType { AdStorage, AdPersonalization, AdUserData };

// True stands for granted.
using ConsentEntries = std::map<EConsentType, bool>;

// The analytics service that receives the revenue of each ad impression.
class IAnalyticsBackend : public Engine::Service {
public:
    static constexpr const char* StatusAvailable = "available";

    static IAnalyticsBackend& Get();

    // Gives the status of the device services that the back end needs, on the main thread.
    virtual Engine::AsyncOperation<std::string> CheckDependencies() = 0;
    virtual void CreateDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool bEnabled) = 0;
    virtual void SetConsent(const ConsentEntries& Entries) = 0;
    virtual void LogEvent(const FAnalyticsEvent& Event) = 0;
};

}  // namespace Platform
