#pragma once

#include "engine/core/Event.h"
#include "platform/analytics/IEventReporter.h"
#include "platform/common/Recording.h"

#include <map>
#include <optional>

namespace Platform {

struct FReportedEvent {
    std::string Name;
    std::string ParametersJson;
};

// Records what it is sent. Like the real service it drops the events that come before its activation.
class SimulatedEventReporter final : public IEventReporter {
public:
    static SimulatedEventReporter& Get();

    std::optional<FReporterOptions> Options;
    Recording<FReportedEvent> Events;
    // Over the whole run, by event name.
    std::map<std::string, int> EventCounts;
    std::map<std::string, std::string> ProfileAttributes;
    int Flushes = 0;

    Engine::Event<const FReportedEvent&> OnEventReported;

    void Activate(const FReporterOptions& Given) override { Options = Given; }
    bool IsActivated() const override { return Options.has_value(); }

    void ReportEvent(const std::string& Name, const std::string& ParametersJson) override;
    void ReportProfileAttribute(const std::string& Name, const std::string& Value) override;
    void SendEventsBuffer() override { ++Flushes; }
};

}  // namespace Platform
