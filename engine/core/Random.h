#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

// The run's random source. A seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t Value);

    // Min is included and Max is not; equal bounds give Min. Inverted bounds draw from Min down to Max + 1.
    static int Range(int Min, int Max);
    // Both bounds are included, in either order.
    static float Range(float Min, float Max);
    // In [0, 1].
    static float Value();

    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
};

}  // namespace Engine
