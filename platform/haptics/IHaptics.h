#pragma once

#include "engine/core/Service.h"

namespace Platform {

enum class EHapticStrength { Light, Medium, Heavy };

// The phone's haptic feedback.
class IHaptics : public Engine::Service {
public:
    static IHaptics& Get();

    // The global switch: no tap is felt while it is off.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool bEnabled) = 0;

    virtual void Tap(EHapticStrength Strength) = 0;
};

}  // namespace Platform
