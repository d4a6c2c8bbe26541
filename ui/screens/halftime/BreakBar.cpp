/*
 * Fills a slider from 0 to 1 at an even pace and then lets the subclass act.
 */
#include "ui/screens/halftime/BreakBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace Gorvane {

using namespace Engine;

void BreakBar::Init(float a_duration) {
    if (GetObject().IsActiveSelf()) {
        return;
    }
    GetObject().SetActive(true);
    m_breakSlider->SetValue(0);
    m_sliderTween = Tweens::SliderValue(*m_breakSlider, 1, a_duration).SetEase(EEase::Linear).OnComplete([this] {
        // Goes first, or an Init called from OnSliderFinish would be ignored.
        GetObject().SetActive(false);
        OnSliderFinish();
    });
    OnSliderStart();
}

}  // namespace Gorvane
