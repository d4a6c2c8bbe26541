#pragma once

#include "engine/core/Service.h"

#include <string>

namespace Platform {

struct FReporterOptions {
    std::string ApiKey;
    bool bCrashReporting = false;
    bool bDataSending = false;
    int SessionTimeoutSeconds = 0;
    bool bFirstActivationAsUpdate = false;
    bool bLocationTracking = false;
    bool bLogs = false;

    bool operator==(const FReporterOptions&) const = default;
};

// The event-reporting analytics service. It buffers events by itself, also while offline.
class IEventReporter : public Engine::Service {
public:
    static IEventReporter& Get();

    virtual void Activate(const FReporterOptions& Options) = 0;
    virtual bool IsActivated() const = 0;

    // The parameters are the text of a JSON object.
    virtual void ReportEvent(const std::string& Name, const std::string& ParametersJson) = 0;
    virtual void ReportProfileAttribute(const std::string& Name, const std::string& Value) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace Platform
