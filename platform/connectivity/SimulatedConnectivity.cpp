/*
 * Holds the simulated network switch and announces its changes.
 */
#include "platform/connectivity/SimulatedConnectivity.h"

#include <utility>

namespace Platform {

IConnectivity& IConnectivity::Get() {
    return Engine::Services::Get<IConnectivity, SimulatedConnectivity>();
}

SimulatedConnectivity& SimulatedConnectivity::Get() {
    return dynamic_cast<SimulatedConnectivity&>(IConnectivity::Get());
}

void SimulatedConnectivity::SetOnline(bool bOnline) {
    // The new state is stored before the event, so handlers already see it; setting the same value
    // raises nothing.
    if (std::exchange(m_bOnline, bOnline) != bOnline) {
        EventOnlineChanged.Raise(bOnline);
    }
}

}  // namespace Platform
