#pragma once

#include "platform/analytics/IAnalyticsBackend.h"
#include "platform/common/Recording.h"

namespace Platform {

// By default its dependencies are available. The check uses no thread, so it ends on the same frame in every run.
class SimulatedAnalyticsBackend final : public IAnalyticsBackend {
public:
    static SimulatedAnalyticsBackend& Get();

    std::string DependencyStatus = StatusAvailable;
    double CheckSeconds = 0;

    bool bAppCreated = false;
    bool bCollectionEnabled = false;
    ConsentEntries Consent;
    Recording<FAnalyticsEvent> Events;

    Engine::AsyncOperation<std::string> CheckDependencies() override;
    void CreateDefaultApp() override { bAppCreated = true; }
    void SetCollectionEnabled(bool bEnabled) override { bCollectionEnabled = bEnabled; }
    void SetConsent(const ConsentEntries& Entries) override { Consent = Entries; }
    void LogEvent(const FAnalyticsEvent& Event) override { Events.Add(Event); }
};

}  // namespace Platform
