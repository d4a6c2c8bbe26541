/*
 * Makes the recording haptics the default service and drops taps while the switch is off.
 */
#include "platform/haptics/SimulatedHaptics.h"

namespace Platform {

IHaptics& IHaptics::Get() {
    return Engine::Services::Get<IHaptics, SimulatedHaptics>();
}

SimulatedHaptics& SimulatedHaptics::Get() {
    return dynamic_cast<SimulatedHaptics&>(IHaptics::Get());
}

void SimulatedHaptics::Tap(EHapticStrength Strength) {
    if (m_bEnabled) {
        m_Taps.Add(Strength);
    }
}

}  // namespace Platform
