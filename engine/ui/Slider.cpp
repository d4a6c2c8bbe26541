/*
 * Sends every change of value or bound through the clamp in SetValue. A value cut by a narrower
 * range does not come back when the range widens.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Math.h"

namespace Engine {

void Slider::SetMinValue(float Min) {
    m_MinValue = Min;
    SetValue(m_Value);
}

void Slider::SetMaxValue(float Max) {
    m_MaxValue = Max;
    SetValue(m_Value);
}

void Slider::SetValue(float Value) {
    m_Value = Clamp(Value, m_MinValue, m_MaxValue);
}

float Slider::GetNormalizedValue() const {
    return m_MaxValue > m_MinValue ? (m_Value - m_MinValue) / (m_MaxValue - m_MinValue) : 0;
}

}  // namespace Engine
