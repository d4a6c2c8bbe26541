#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

// A spline through its waypoints, addressed by distance. One that ends where it begins has no corner there.
class CatmullRomPath {
public:
    // Needs at least one waypoint. Lengths are measured over Subdivisions straight pieces per segment.
    CatmullRomPath(std::span<const Vec3> Waypoints, int Subdivisions);

    // The point after a share, 0 to 1, of the path's length.
    Vec3 GetPoint(float Share) const;
    // The way the path runs there; not of unit length.
    Vec3 GetHeading(float Share) const;

private:
    int GetSegmentCount() const { return static_cast<int>(m_Points.size()) - 3; }
    // Waypoint n lies at position n.
    Vec3 Evaluate(float Position) const;

    // The waypoints between two extra points that shape the ends.
    std::vector<Vec3> m_Points;
    // From the start to each subdivision point.
    std::vector<float> m_Distances;
    int m_Subdivisions;
};

}  // namespace Engine
