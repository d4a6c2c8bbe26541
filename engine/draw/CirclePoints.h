#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Engine {

// The points of the unit circle at the angles Angle(0) to Angle(Count - 1), in radians, worked out on the first call
// rather than for every shape of every frame.
template <std::size_t Count, auto Angle>
const std::array<Vec2, Count>& GetCirclePoints() {
    static const std::array<Vec2, Count> Points = [] {
        std::array<Vec2, Count> Made;
        for (std::size_t Index = 0; Index < Count; ++Index) {
            const float Turn = Angle(static_cast<int>(Index));
            Made[Index] = {std::cos(Turn), std::sin(Turn)};
        }
        return Made;
    }();
    return Points;
}

}  // namespace Engine
