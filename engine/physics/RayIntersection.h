#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Rays against solids centred on the origin, in two or three dimensions. Each result is how many times Direction
// leads from Origin to the surface; there is none for a ray that misses or starts inside.
// Double precision keeps hit points on the surface to the last bit of a float. Unlike Box2D's ray casts, these also
// hit a face that the ray starts on, so a mover that was rounded onto a wall cannot walk through it.
namespace Engine {

template <int N>
using RayVector = glm::vec<N, double>;

template <int N>
std::optional<double> IntersectBall(const RayVector<N>& Origin, const RayVector<N>& Direction, double Radius) {
    const double Outside = glm::dot(Origin, Origin) - Radius * Radius;
    const double Approach = -glm::dot(Origin, Direction);
    const double Discriminant = Approach * Approach - glm::dot(Direction, Direction) * Outside;
    if (Outside < 0 || Approach <= 0 || Discriminant < 0) {
        return std::nullopt;
    }
    return Outside / (Approach + std::sqrt(Discriminant));
}

struct FBoxEntry {
    double Distance = -std::numeric_limits<double>::infinity();
    // The axis that the entered face is normal to.
    int Axis = 0;
};

template <int N>
std::optional<FBoxEntry> IntersectBox(const RayVector<N>& Origin, const RayVector<N>& Direction,
                                      const RayVector<N>& HalfSize) {
    FBoxEntry Entry;
    double Exit = std::numeric_limits<double>::infinity();
    for (int Axis = 0; Axis < N; ++Axis) {
        if (Direction[Axis] == 0) {
            if (std::abs(Origin[Axis]) > HalfSize[Axis]) {
                return std::nullopt;
            }
            continue;
        }
        const double FarFace = std::copysign(HalfSize[Axis], Direction[Axis]);
        const double Near = (-FarFace - Origin[Axis]) / Direction[Axis];
        if (Near > Entry.Distance) {
            Entry = {Near, Axis};
        }
        Exit = std::min(Exit, (FarFace - Origin[Axis]) / Direction[Axis]);
    }
    if (Entry.Distance < 0 || Entry.Distance > Exit) {
        return std::nullopt;
    }
    return Entry;
}

}  // namespace Engine
