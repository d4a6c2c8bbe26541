/*
 * Declares the banner, whose counters and on-screen flag live in the mediation's unit.
 */
#pragma once

#include "platform/ads/SimulatedAdMediation.h"

namespace Platform {

// A banner that plays the banner unit's script.
class SimulatedBannerAd final : public IBannerAd {
public:
    SimulatedBannerAd(SimulatedAdMediation& Mediation, bool bDisplayOnLoad)
        : m_Mediation(Mediation), m_bVisible(bDisplayOnLoad) {}

    void Load() override;
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

private:
    void SetVisible(bool bVisible);
    void FinishLoad();
    void KeepRefreshing();

    // Held by reference, so the mediation must outlive the banner.
    SimulatedAdMediation& m_Mediation;
    bool m_bVisible;
    // Stays true after the first fill, even if a later refresh fails.
    bool m_bLoaded = false;
};

}  // namespace Platform
