#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A bar that shows a value within a range. The value is held inside the range, also when the range changes.
class Slider final : public Component {
public:
    float GetMinValue() const { return m_MinValue; }
    float GetMaxValue() const { return m_MaxValue; }
    float GetValue() const { return m_Value; }
    void SetMinValue(float Min);
    void SetMaxValue(float Max);
    void SetValue(float Value);

    // How full the bar is, 0 to 1; an empty range reads 0.
    float GetNormalizedValue() const;

private:
    float m_MinValue = 0;
    float m_MaxValue = 1;
    float m_Value = 0;
};

}  // namespace Engine
