/*
 * Passes a tap on to the haptic service and remembers its game time, which all callers share.
 * Refused calls leave that time alone, so frequent requests cannot prolong the cooldown.
 */
#include "foundation/components/VibroController.h"

#include "engine/core/Time.h"
#include "platform/haptics/IHaptics.h"

namespace Larkspur {

using Engine::Time;
using Platform::EHapticStrength;

void VibroController::Vibrate(EVibroPower EPower) {
    Platform::IHaptics& Haptics = Platform::IHaptics::Get();
    const double Now = Time::GameTime();
    const std::optional<double> Last = *LastVibroTime;
    // The limit itself is still refused: after a tap at 10.0, one at 10.25 is dropped.
    if (!Haptics.IsEnabled() || (Last && Now - *Last <= CooldownSec + Time::Tolerance)) {
        return;
    }
    switch (EPower) {
        case EVibroPower::LIGHT:
            Haptics.Tap(EHapticStrength::Light);
            break;
        case EVibroPower::MEDIUM:
            Haptics.Tap(EHapticStrength::Medium);
            break;
        case EVibroPower::HEAVY:
            Haptics.Tap(EHapticStrength::Heavy);
            break;
    }
    *LastVibroTime = Now;
}

}  // namespace Larkspur
