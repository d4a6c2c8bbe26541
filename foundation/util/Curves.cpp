/*
 * Evaluates quadratic and cubic curves, solves the quadratic for a given value, and binds the
 * coefficients to JSON.
 */
#include "foundation/util/Curves.h"

#include "engine/assets/Json.h"

#include <cmath>

namespace Larkspur {

float QuadraticFunction::Value(float X) const {
    return X * X * A + B * X + C;
}

float QuadraticFunction::GetPositiveRootFor(float Target) const {
    if (A == 0) {
        return B == 0 ? Target : (Target - C) / B;
    }
    // For x^2 and Target 9, Spread is 6 and the root 3. A negative radicand makes both candidates
    // NaN.
    const float Spread = std::sqrt(B * B - 4 * A * (C - Target));
    const float Root = (Spread - B) / (2 * A);
    return Root >= 0 ? Root : (-B - Spread) / (2 * A);
}

float CubicFunction::Value(float X) const {
    return X * X * X * A + X * X * B + C * X + D;
}

ENGINE_DEFINE_JSON_CONFIG(QuadraticFunction, A, B, C)
ENGINE_DEFINE_JSON_CONFIG(CubicFunction, A, B, C, D)

}  // namespace Larkspur
