#pragma once

#include "services/ads/AdsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/halftime/UIHalftimePanel.h"

namespace Gorvane {

// Interrupts a match for halftime when the test likes.
class HalftimeFixture : public GameFixture {
public:
    static void LiftInterstitialCooldowns() { Brenvik::AdsManager::Instance().m_icd = {}; }

    // Until the popup has opened, which is when its free craft begins.
    void OpenHalftime() {
        Hud().ShowHalftimeSoonPanel(0.1f);
        WaitFor("the halftime popup", [] { return Panel().IsShown() && !Panel().IsAnimating(); });
    }

    void WaitForClose() {
        WaitFor("the halftime popup to close", [] { return !Panel().IsShown(); });
    }

    static UIHalftimePanel& Panel() { return *Hud().m_halfTimePanel; }
};

}  // namespace Gorvane
