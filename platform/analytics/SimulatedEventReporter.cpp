/*
 * Registers the simulated reporter as the service and records the events sent to it after
 * activation.
 */
#include "platform/analytics/SimulatedEventReporter.h"

namespace Platform {

IEventReporter& IEventReporter::Get() {
    return Engine::Services::Get<IEventReporter, SimulatedEventReporter>();
}

SimulatedEventReporter& SimulatedEventReporter::Get() {
    return dynamic_cast<SimulatedEventReporter&>(IEventReporter::Get());
}

void SimulatedEventReporter::ReportEvent(const std::string& Name, const std::string& ParametersJson) {
    if (!IsActivated()) {
        return;
    }
    const FReportedEvent Reported{Name, ParametersJson};
    Events.Add(Reported);
    // Counts outlast the recording: 70 events of one name leave 64 entries but a count of 70.
    ++EventCounts[Name];
    OnEventReported.Raise(Reported);
}

// Attributes are kept even before activation, and a repeated name overwrites its value.
void SimulatedEventReporter::ReportProfileAttribute(const std::string& Name, const std::string& Value) {
    ProfileAttributes[Name] = Value;
}

}  // namespace Platform
