#pragma once

#include "engine/assets/JsonFwd.h"

namespace Larkspur {

// A x^2 + B x + C
struct QuadraticFunction {
    float A = 0;
    float B = 0;
    float C = 0;

    float Value(float X) const;
    // Where the curve reaches Target, preferring a root that is not negative; NaN when it never does.
    // A constant curve gives Target itself.
    float GetPositiveRootFor(float Target) const;
};

// A x^3 + B x^2 + C x + D
struct CubicFunction {
    float A = 0;
    float B = 0;
    float C = 0;
    float D = 0;

    float Value(float X) const;
};

ENGINE_DECLARE_JSON_CONFIG(QuadraticFunction);
ENGINE_DECLARE_JSON_CONFIG(CubicFunction);

}  // namespace Larkspur
