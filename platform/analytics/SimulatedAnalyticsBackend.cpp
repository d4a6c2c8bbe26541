/*
 * Provides the simulated analytics service and its delayed dependency check.
 */
#include "platform/analytics/SimulatedAnalyticsBackend.h"

#include "platform/common/CallLater.h"

namespace Platform {

IAnalyticsBackend& IAnalyticsBackend::Get() {
    return Engine::Services::Get<IAnalyticsBackend, SimulatedAnalyticsBackend>();
}

SimulatedAnalyticsBackend& SimulatedAnalyticsBackend::Get() {
    return dynamic_cast<SimulatedAnalyticsBackend&>(IAnalyticsBackend::Get());
}

Engine::AsyncOperation<std::string> SimulatedAnalyticsBackend::CheckDependencies() {
    // The status is copied now, so changing DependencyStatus during the wait does not alter this
    // answer.
    return AnswerLater(*this, CheckSeconds, DependencyStatus);
}

}  // namespace Platform
