#pragma once

#include "engine/assets/JsonFwd.h"

#include <vector>

namespace Engine {

// Tangents are slopes, in value per unit of time.
struct FKeyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

// A cubic Hermite curve through its keys, flat outside them. Without keys it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<FKeyframe> Keys);
    static AnimationCurve Linear(float StartTime, float StartValue, float EndTime, float EndValue);

    float Evaluate(float Time) const;

private:
    std::vector<FKeyframe> m_Keys;
};

// An array of {"Time", "Value", "InTangent", "OutTangent"}.
ENGINE_DECLARE_JSON_CONFIG(FKeyframe);
ENGINE_DECLARE_JSON_CONFIG(AnimationCurve);

}  // namespace Engine
