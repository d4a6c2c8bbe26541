#pragma once

#include "platform/ads/SimulatedAdMediation.h"

namespace Platform {

// An interstitial or rewarded ad that plays its unit's script.
class SimulatedFullScreenAd final : public IFullScreenAd {
public:
    SimulatedFullScreenAd(const SimulatedAdMediation& Mediation, FSimulatedAdUnit& Unit)
        : m_Mediation(Mediation), m_Unit(Unit) {}

    void Load() override;
    void Show() override;
    bool IsReady() const override { return m_bReady; }

private:
    void FinishLoad();
    void Display();
    void Close(bool bWatched);

    const SimulatedAdMediation& m_Mediation;
    FSimulatedAdUnit& m_Unit;
    bool m_bReady = false;
    // The details of the last display, which its close and its reward report.
    FAdDetails m_Shown;
};

}  // namespace Platform
