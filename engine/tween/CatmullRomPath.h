#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <limits>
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
    // The way the path runs there, its tangent; not of unit length, and none on a path without length.
    Vec3 GetHeading(float Share) const;

    struct FCourse {
        Vec3 Point;
        Vec3 Heading;
    };
    // GetPoint and GetHeading together, with the lookups shared. Inline in the step of a path that turns its object.
    FCourse GetCourse(float Share) const;

private:
    // A point in four lanes, the last one zero, so that one instruction works on all of x, y and z; each lane is
    // rounded as a scalar sum would be.
    using FLanes = Lanes::F4;

    // The cubic from one waypoint to the next, in powers of the share of the way.
    struct FSegment {
        FLanes Start;
        FLanes Linear;
        FLanes Square;
        FLanes Cube;
    };

    // Where a distance lies: a segment's cubic and the share of the way along it. The path's end has no cubic, so
    // that its point is the last waypoint exactly.
    struct FSpot {
        const FSegment* Piece;
        float T;
    };

    float ToDistance(float Share) const { return Clamp01(Share) * m_Distances.back(); }
    // The first subdivision point farther than Distance, as std::upper_bound finds it. It walks from From with
    // upper_bound's own test, so a distance that is not a number lands at the end.
    std::size_t FindAfter(float Distance, std::size_t From) const {
        std::size_t After = From;
        while (After > 0 && Distance < m_Distances[After - 1]) {
            --After;
        }
        while (After < m_Distances.size() && !(Distance < m_Distances[After])) {
            ++After;
        }
        return After;
    }
    // The spot at Distance, with After as FindAfter gives it.
    FSpot FindSpot(float Distance, std::size_t After) const {
        if (After == m_Distances.size()) {
            return {nullptr, 1};
        }
        const std::ptrdiff_t Before = After - 1;
        const float Piece = Before + (Distance - m_Distances[Before]) / (m_Distances[After] - m_Distances[Before]);
        return SpotAt(Piece / m_Subdivisions);
    }

    // The subdivision piece where the last lookup ended, as FindSpot reads it: a tween asks for nearby distances,
    // frame after frame. Its range holds no distance at the ends of the path, nor one that is not a number.
    struct FPiece {
        std::size_t After = 0;
        float Start = std::numeric_limits<float>::infinity();
        float End = -std::numeric_limits<float>::infinity();
        float Length = 0;
        float Before = 0;
        // The segment that SpotAt finds for the piece's start, which most positions in the piece share: its index,
        // that index as a float, and a copy of its cubic.
        int Segment = 0;
        float SegmentStart = 0;
        FSegment Cubic{};

        bool Holds(float Distance) const { return Start <= Distance && Distance < End; }
    };
    FPiece MakePiece(std::size_t After) const;
    // Moves the last piece to the one that holds Distance.
    void Settle(float Distance) const {
        if (!m_Last.Holds(Distance)) {
            m_Last = MakePiece(FindAfter(Distance, m_Last.After));
        }
    }
    // The spot after a share of the path's length.
    FSpot FindSpotOf(float Share) const {
        const float Distance = ToDistance(Share);
        Settle(Distance);
        return FindNearSpot(Distance);
    }
    // FindSpot, through the last piece when it holds Distance.
    FSpot FindNearSpot(float Distance) const {
        if (m_Last.Holds(Distance)) {
            const float Position = (m_Last.Before + (Distance - m_Last.Start) / m_Last.Length) / m_Subdivisions;
            if (static_cast<int>(Position) == m_Last.Segment) {
                return {&m_Last.Cubic, Position - m_Last.SegmentStart};
            }
            return SpotAt(Position);
        }
        return FindFarSpot(Distance);
    }
    // FindSpot, searched for from the last piece.
    FSpot FindFarSpot(float Distance) const;
    // Waypoint n lies at position n.
    FSpot SpotAt(float Position) const {
        const int Segment = std::min(static_cast<int>(Position), m_LastSegment);
        return {&m_Segments[Segment], Position - Segment};
    }
    FLanes PointAt(const FSpot& Spot) const { return Spot.Piece ? Cubic(*Spot.Piece, Spot.T) : m_End; }
    // The end runs as the last segment ends.
    FLanes HeadingAt(const FSpot& Spot) const {
        if (Spot.Piece) {
            return Tangent(*Spot.Piece, Spot.T);
        }
        return m_Segments.empty() ? FLanes{} : Tangent(m_Segments.back(), Spot.T);
    }
    static FLanes Cubic(const FSegment& Piece, float T) {
        return Piece.Start + (0.5f * T) * (Piece.Linear + T * (Piece.Square + T * Piece.Cube));
    }
    // The cubic's derivative, twice over.
    static FLanes Tangent(const FSegment& Piece, float T) {
        return Piece.Linear + T * (2.f * Piece.Square + (3.f * T) * Piece.Cube);
    }

    std::vector<FSegment> m_Segments;
    int m_LastSegment;
    FLanes m_End;
    // From the start to each subdivision point.
    std::vector<float> m_Distances;
    // A float, as every lookup divides by it.
    float m_Subdivisions;
    mutable FPiece m_Last;
};

inline CatmullRomPath::FCourse CatmullRomPath::GetCourse(float Share) const {
    const FSpot Spot = FindSpotOf(Share);
    return {Lanes::ToVec3(PointAt(Spot)), Lanes::ToVec3(HeadingAt(Spot))};
}

}  // namespace Engine
