/*
 * Evaluates a curve through keys sorted by time: it finds the two keys around the given time and
 * blends their values and slopes. The constructor does the sorting that the search relies on, and
 * curves read from JSON pass through it too.
 */
#include "engine/assets/AnimationCurve.h"

#include "engine/assets/Json.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<FKeyframe> Keys) : m_Keys(std::move(Keys)) {
    // Keys with equal times keep their given order, which makes a step: at that time the last of
    // them counts.
    std::ranges::stable_sort(m_Keys, {}, &FKeyframe::Time);
}

AnimationCurve AnimationCurve::Linear(float StartTime, float StartValue, float EndTime, float EndValue) {
    // Equal times would divide by zero, so the slope is then 0.
    const float Slope = EndTime == StartTime ? 0 : (EndValue - StartValue) / (EndTime - StartTime);
    return AnimationCurve({{StartTime, StartValue, Slope, Slope}, {EndTime, EndValue, Slope, Slope}});
}

float AnimationCurve::Evaluate(float Time) const {
    if (m_Keys.empty()) {
        return 0;
    }
    // The first key later than Time. Span is therefore above 0, and a time exactly on a key gives
    // that key's value.
    const auto To = std::ranges::upper_bound(m_Keys, Time, {}, &FKeyframe::Time);
    if (To == m_Keys.begin()) {
        return To->Value;
    }
    const auto From = To - 1;
    if (To == m_Keys.end()) {
        return From->Value;
    }
    const float Span = To->Time - From->Time;
    const float T = (Time - From->Time) / Span;
    const float Rest = 1 - T;
    const float Blend = T * T * (3 - 2 * T);
    // Span turns slopes per unit of time into slopes per segment. The term is 0 at both ends. For
    // a line from (0, 0) to (2, 10) at time 0.5, T is 0.25, the blend gives 1.5625 and the bend
    // 0.9375, together 2.5.
    const float Bend = T * Rest * Span * (Rest * From->OutTangent - T * To->InTangent);
    return From->Value + Blend * (To->Value - From->Value) + Bend;
}

ENGINE_DEFINE_JSON_CONFIG(FKeyframe, Time, Value, InTangent, OutTangent)

void from_json(const Json& Source, AnimationCurve& Value) {
    Value = AnimationCurve(Source.get<std::vector<FKeyframe>>());
}

}  // namespace Engine
