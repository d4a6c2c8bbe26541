#pragma once

#include "ui/screens/halftime/BreakBar.h"

namespace Gorvane {

// The lobby's countdown to an interstitial.
class AdsBreakPanel final : public BreakBar {
protected:
    void OnDisable() override { m_sliderTween.Kill(); }

private:
    void OnSliderFinish() override;
};

}  // namespace Gorvane
