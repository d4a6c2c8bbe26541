#pragma once

#include "platform/haptics/IHaptics.h"

#include <vector>

namespace Platform {

// Records the taps that a phone would give.
class SimulatedHaptics final : public IHaptics {
public:
    static SimulatedHaptics& Get();

    bool IsEnabled() const override { return m_bEnabled; }
    void SetEnabled(bool bEnabled) override { m_bEnabled = bEnabled; }
    void Tap(EHapticStrength Strength) override;

    const std::vector<EHapticStrength>& GetTaps() const { return m_Taps; }

private:
    bool m_bEnabled = true;
    std::vector<EHapticStrength> m_Taps;
};

}  // namespace Platform
