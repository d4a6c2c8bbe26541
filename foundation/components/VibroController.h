#pragma once

#include "engine/core/RunStatic.h"

#include <optional>

namespace Larkspur {

// The gate in front of the haptic service.
class VibroController {
public:
    enum class EVibroPower { LIGHT = 0, MEDIUM = 1, HEAVY = 2 };

    // The least game time between two taps.
    static constexpr float CooldownSec = 0.25f;

    // One tap, unless the haptic switch is off or the cooldown is running.
    static void Vibrate(EVibroPower EPower);

private:
    // None until the run's first tap.
    static inline Engine::RunStatic<std::optional<double>> LastVibroTime;
};

}  // namespace Larkspur
