/*
 * Checks the values of quadratic and cubic curves, whose coefficients run from the highest power
 * down, and which root the quadratic gives for a target.
 */
#include "foundation/util/Curves.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Larkspur;

TEST(Curves, EvaluateTheirPolynomials) {
    EXPECT_EQ((QuadraticFunction{2, 3, 5}.Value(10)), 235);
    EXPECT_EQ((CubicFunction{2, 3, 5, 7}.Value(-10)), -1743);
}

TEST(Curves, QuadraticPrefersTheRootThatIsNotNegative) {
    // With only negative roots the lower one is given: x² + 3x + 2 = 0 yields -2, not -1. Without
    // a real root the result is NaN, which plain equality would never match.
    const std::tuple<QuadraticFunction, float, float> Cases[] = {
        {{1, 0, 0}, 9, 3},   {{0, 2, 10}, 30, 10}, {{0, 0, 10}, 30, 30}, {{1, 0, 10}, 5, NAN},
        {{-1, 0, 0}, -4, 2}, {{1, -4, 0}, -4, 2},  {{1, 4, 0}, -4, -2},  {{1, 3, 2}, 0, -2},
    };
    for (const auto& [Curve, Target, Root] : Cases) {
        EXPECT_THAT(Curve.GetPositiveRootFor(Target), testing::NanSensitiveFloatEq(Root)) << Target;
    }
}
