#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Slider;
}

namespace Gorvane {

// Base of the bars that announce a break. The object is active only while its bar fills, on game time.
class BreakBar : public Engine::Behaviour {
public:
    // Ignored while the bar runs.
    void Init(float a_duration);

    Engine::Ref<Engine::Slider> m_breakSlider;

protected:
    virtual void OnSliderStart() {}
    // The object has been deactivated by now.
    virtual void OnSliderFinish() = 0;

    Engine::Tween m_sliderTween;
};

}  // namespace Gorvane
