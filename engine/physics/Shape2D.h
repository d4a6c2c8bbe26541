#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

// A collider's shape in world space: a circle (only a radius), a box (only a half size), or, by default, nothing.
struct FShape2D {
    Vec2 Center{0};
    // The box's own x axis, of length 1.
    Vec2 Axis{1, 0};
    Vec2 HalfSize{0};
    float Radius = 0;

    // Both give the empty shape when the result would have no area or not be finite. Every collider that changes
    // makes one of these.
    static FShape2D Circle(Vec2 Center, float Radius) {
        const bool bValid = Radius > 0 && std::isfinite(SqrLength(Center) + Radius);
        return bValid ? FShape2D{.Center = Center, .Radius = Radius} : FShape2D{};
    }
    static FShape2D Box(Vec2 Center, Vec2 Axis, Vec2 HalfSize) {
        const bool bValid = HalfSize.x > 0 && HalfSize.y > 0 && !IsNearlyZero(Axis) &&
                            std::isfinite(SqrLength(Center) + SqrLength(Axis) + SqrLength(HalfSize));
        return bValid ? FShape2D{.Center = Center, .Axis = Axis, .HalfSize = HalfSize} : FShape2D{};
    }

    bool IsCircle() const { return Radius > 0; }
    bool IsEmpty() const { return Radius == 0 && HalfSize.x == 0; }
    // Half the size of the axis-aligned box around it.
    Vec2 GetExtents() const {
        return IsCircle() ? Vec2(Radius) : glm::abs(Axis) * HalfSize.x + glm::abs(GetAxisY()) * HalfSize.y;
    }

    // Shapes that only just touch overlap.
    bool Overlaps(const FShape2D& Other) const {
        if (IsCircle()) {
            return Other.OverlapsCircle(*this);
        }
        return Other.IsCircle() ? OverlapsCircle(Other) : OverlapsBox(Other);
    }

    // How far the two shapes can move between them, by the measure of GetDriftFrom, and still give the same answer
    // to Overlaps, rounding included. 0 when that is not known, as between two boxes.
    double GetClearance(const FShape2D& Other) const;
    // At least how far any point of the shape has moved since it was Before, or nothing when one of the two is empty
    // or they are not of one kind. Every collider that changes takes one of these.
    std::optional<double> GetDriftFrom(const FShape2D& Before) const {
        // A circle is never empty.
        if (IsCircle()) {
            if (!Before.IsCircle()) {
                return std::nullopt;
            }
            return GetDistance(Before.Center, Center) + std::abs(double(Radius) - double(Before.Radius));
        }
        if (Before.IsCircle() || IsEmpty() || Before.IsEmpty()) {
            return std::nullopt;
        }
        const double Moved = GetDistance(Before.Center, Center);
        // A corner turns at most by the change of the axis, and by as much again as the axis's length is off 1.
        constexpr double AxisLengthError = 0x1p-20;
        const double Corner =
            double(std::max(HalfSize.x, Before.HalfSize.x)) + double(std::max(HalfSize.y, Before.HalfSize.y));
        return Moved + GetDistance(Before.HalfSize, HalfSize) +
               (GetDistance(Before.Axis, Axis) + AxisLengthError) * Corner;
    }

    // Direction has length 1. The hit's collider is left for the caller to fill in.
    std::optional<FRaycastHit2D> Raycast(Vec2 Origin, Vec2 Direction) const;

private:
    template <class TVector>
    TVector ToLocal(const TVector& V) const {
        return {V.x * Axis.x + V.y * Axis.y, V.y * Axis.x - V.x * Axis.y};
    }
    Vec2 GetAxisY() const { return {-Axis.y, Axis.x}; }
    static double GetDistance(Vec2 From, Vec2 To) {
        const double X = double(To.x) - double(From.x);
        const double Y = double(To.y) - double(From.y);
        return std::sqrt(X * X + Y * Y);
    }

    // Hundreds of these run in every step, and Box2D's own tests take at least three times as long.
    bool OverlapsCircle(const FShape2D& Circle) const {
        const Vec2 Local = ToLocal(Circle.Center - Center);
        const Vec2 Gap(std::max(std::abs(Local.x), HalfSize.x) - HalfSize.x,
                       std::max(std::abs(Local.y), HalfSize.y) - HalfSize.y);
        const float Reach = Radius + Circle.Radius;
        return SqrLength(Gap) <= Reach * Reach && !IsEmpty();
    }
    // Separating axes in double, from the floats, so that every processor gives the same answer; Box2D's test does not,
    // as some builds of it fuse multiply-adds. As there, boxes less than 10 float epsilons apart touch; since only the
    // faces' normals are tried, corner to corner a gap of up to the square root of 2 times that touches too.
    bool OverlapsBox(const FShape2D& Other) const;
};

}  // namespace Engine
