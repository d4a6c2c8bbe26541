/*
 * Turns waypoints into one cubic per segment and a table of running lengths, through which a share
 * of the length becomes a point or a heading. The constructor must build the segments first,
 * because it measures them with SpotAt and PointAt. Lookups remember their last table piece in
 * m_Last even though they are const, so threads must not query one path at the same time.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::span<const Vec3> Waypoints, int Subdivisions) {
    const Vec3& First = Waypoints.front();
    const Vec3& Last = Waypoints.back();
    // With a single waypoint, Second and Penultimate are that waypoint, no segment is made and
    // m_Distances holds just 0.
    const std::size_t Inwards = Waypoints.size() > 1 ? 1 : 0;
    const Vec3& Second = Waypoints[Inwards];
    const Vec3& Penultimate = Waypoints[Waypoints.size() - 1 - Inwards];
    const bool bClosed = First == Last;

    // The waypoints between two extra points that shape the ends.
    std::vector<Vec3> Points;
    Points.reserve(Waypoints.size() + 2);
    // An open end mirrors its neighbour: waypoints at 0 and 10 get an extra point at -10. A closed
    // path borrows the neighbour from across the seam, which makes the tangents there agree.
    Points.push_back(bClosed ? Penultimate : 2.f * First - Second);
    Points.insert(Points.end(), Waypoints.begin(), Waypoints.end());
    Points.push_back(bClosed ? Second : 2.f * Last - Penultimate);

    m_End = Lanes::Load(Last);
    m_Segments.reserve(Points.size() - 3);
    for (std::size_t Index = 0; Index + 3 < Points.size(); ++Index) {
        const Vec3* P = &Points[Index];
        // Linear, Square and Cube are twice the true coefficients; Cubic halves them when it
        // evaluates.
        m_Segments.push_back({.Start = Lanes::Load(P[1]),
                              .Linear = Lanes::Load(P[2] - P[0]),
                              .Square = Lanes::Load(2.f * P[0] - 5.f * P[1] + 4.f * P[2] - P[3]),
                              .Cube = Lanes::Load(3.f * (P[1] - P[2]) + P[3] - P[0])});
    }
    m_LastSegment = static_cast<int>(m_Segments.size()) - 1;

    const int Pieces = std::max(1, Subdivisions);
    m_Subdivisions = static_cast<float>(Pieces);
    // Two segments of ten pieces need 21 entries, the first being 0. The last sample has position
    // 2, which SpotAt keeps on segment 1 with a share of 1.
    m_Distances.resize(m_Segments.size() * Pieces + 1);
    Vec3 Previous = First;
    for (std::size_t Index = 1; Index < m_Distances.size(); ++Index) {
        const Vec3 Point = Lanes::ToVec3(PointAt(SpotAt(static_cast<float>(Index) / m_Subdivisions)));
        m_Distances[Index] = m_Distances[Index - 1] + glm::distance(Previous, Point);
        Previous = Point;
    }
}

Vec3 CatmullRomPath::GetPoint(float Share) const {
    return Lanes::ToVec3(PointAt(FindSpotOf(Share)));
}

Vec3 CatmullRomPath::GetHeading(float Share) const {
    return Lanes::ToVec3(HeadingAt(FindSpotOf(Share)));
}

CatmullRomPath::FSpot CatmullRomPath::FindFarSpot(float Distance) const {
    return FindSpot(Distance, FindAfter(Distance, m_Last.After));
}

CatmullRomPath::FPiece CatmullRomPath::MakePiece(std::size_t After) const {
    // Leaves the default range, which holds no distance, so the lookup goes on to FindFarSpot.
    if (After == 0 || After == m_Distances.size()) {
        return {.After = After};
    }
    // FindAfter stops at the first entry above the distance, so End exceeds Start even where
    // waypoints repeat, and FindNearSpot can divide by Length.
    const float Start = m_Distances[After - 1];
    const float End = m_Distances[After];
    const float Before = static_cast<float>(After - 1);
    const int Segment = std::min(static_cast<int>(Before / m_Subdivisions), m_LastSegment);
    return {.After = After,
            .Start = Start,
            .End = End,
            .Length = End - Start,
            .Before = Before,
            .Segment = Segment,
            .SegmentStart = static_cast<float>(Segment),
            .Cubic = m_Segments[Segment]};
}

}  // namespace Engine
