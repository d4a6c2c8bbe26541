/*
 * Makes failed vector expectations print their coordinates and compares positions by distance,
 * with the tolerance included.
 */
#pragma once

#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

inline void PrintTo(const vec2& V, std::ostream* Out) {
    *Out << '(' << V.x << ", " << V.y << ')';
}

inline void PrintTo(const vec3& V, std::ostream* Out) {
    *Out << '(' << V.x << ", " << V.y << ", " << V.z << ')';
}

}  // namespace glm

namespace Engine {

MATCHER_P2(IsWithin, Tolerance, Expected, "") {
    return glm::distance(arg, Expected) <= Tolerance;
}

// EXPECT_THAT(Position, IsNear({1, 2, 0}))
inline auto IsNear(const Vec3& Expected, float Tolerance = 1e-3f) {
    // The plain function gives Expected a fixed type; the matcher's template parameter could not
    // be deduced from a braced list.
    return IsWithin(Tolerance, Expected);
}

}  // namespace Engine
