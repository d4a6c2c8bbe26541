/*
 * Stands in for the phone's haptics by keeping an enabled switch and a bounded list of taps.
 */
#pragma once

#include "platform/common/Recording.h"
#include "platform/haptics/IHaptics.h"

namespace Platform {

// Records the taps that a phone would give.
class SimulatedHaptics final : public IHaptics {
public:
    static SimulatedHaptics& Get();

    bool IsEnabled() const override { return m_bEnabled; }
    void SetEnabled(bool bEnabled) override { m_bEnabled = bEnabled; }
    void Tap(EHapticStrength Strength) override;

    // Refers to the live list, so later taps show up in it and may push out the oldest.
    const std::deque<EHapticStrength>& GetTaps() const { return m_Taps.GetEntries(); }

private:
    bool m_bEnabled = true;
    Recording<EHapticStrength> m_Taps;
};

}  // namespace Platform
