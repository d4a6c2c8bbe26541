#include "engine/physics/Shape2D.h"

#include "engine/physics/RayIntersection.h"

#include <array>
#include <limits>

namespace Engine {

namespace {

using DVec2 = glm::dvec2;

// Boxes this close still touch, as in Box2D.
constexpr double TouchingGap = 10.0 * std::numeric_limits<float>::epsilon();
// Far more than a float test can be off by, as a share of the sizes that it works with.
constexpr double RoundingAllowance = 0x1p-12;

std::array<DVec2, 2> GetAxes(const FShape2D& Box) {
    const DVec2 AxisX(Box.Axis);
    return {AxisX, DVec2(-AxisX.y, AxisX.x)};
}

// Half the box's width along Normal, measured in lengths of Normal.
double GetReach(const FShape2D& Box, DVec2 Normal) {
    const auto [AxisX, AxisY] = GetAxes(Box);
    return Box.HalfSize.x * std::abs(glm::dot(Normal, AxisX)) + Box.HalfSize.y * std::abs(glm::dot(Normal, AxisY));
}

bool AreSeparatedAlong(DVec2 Normal, const FShape2D& A, const FShape2D& B) {
    const double Between = std::abs(glm::dot(Normal, DVec2(B.Center) - DVec2(A.Center)));
    const double Gap = Between - GetReach(A, Normal) - GetReach(B, Normal);
    return Gap > 0 && Gap * Gap > TouchingGap * TouchingGap * glm::dot(Normal, Normal);
}

}  // namespace

double FShape2D::GetClearance(const FShape2D& Other) const {
    // In the roles that Overlaps gives them, in double: how far the circle's edge is from the other shape, which alone
    // can be empty.
    const FShape2D& Circle = IsCircle() ? *this : Other;
    const FShape2D& Around = IsCircle() ? Other : *this;
    if (!Circle.IsCircle() || Around.IsEmpty()) {
        return 0;
    }
    const DVec2 Local = Around.ToLocal(DVec2(Circle.Center) - DVec2(Around.Center));
    const DVec2 HalfSize(Around.HalfSize);
    const DVec2 Gap = glm::max(glm::abs(Local), HalfSize) - HalfSize;
    const double Reach = double(Around.Radius) + double(Circle.Radius);
    const double Scale = 1 + std::abs(Local.x) + std::abs(Local.y) + HalfSize.x + HalfSize.y + Reach;
    return std::max(std::abs(glm::length(Gap) - Reach) - RoundingAllowance * Scale, 0.0);
}

bool FShape2D::OverlapsBox(const FShape2D& Other) const {
    if (IsEmpty() || Other.IsEmpty()) {
        return false;
    }
    for (const FShape2D* Box : {this, &Other}) {
        for (const DVec2 Normal : GetAxes(*Box)) {
            if (AreSeparatedAlong(Normal, *this, Other)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<FRaycastHit2D> FShape2D::Raycast(Vec2 Origin, Vec2 Direction) const {
    if (IsEmpty()) {
        return std::nullopt;
    }
    const RayVector<2> From = RayVector<2>(Origin) - RayVector<2>(Center);
    const RayVector<2> Along(Direction);
    const auto HitAt = [&](double Distance, Vec2 Normal) {
        const Vec2 Point(RayVector<2>(Origin) + Along * Distance);
        return FRaycastHit2D{.Point = Point, .Normal = Normal, .Distance = static_cast<float>(Distance)};
    };

    if (IsCircle()) {
        const std::optional<double> Distance = IntersectBall(From, Along, Radius);
        if (!Distance) {
            return std::nullopt;
        }
        return HitAt(*Distance, glm::normalize(From + Along * *Distance));
    }

    const std::optional<FBoxEntry> Entry = IntersectBox(ToLocal(From), ToLocal(Along), RayVector<2>(HalfSize));
    if (!Entry) {
        return std::nullopt;
    }
    const Vec2 FaceAxis = Entry->Axis == 0 ? Axis : GetAxisY();
    return HitAt(Entry->Distance, glm::dot(FaceAxis, Direction) < 0 ? FaceAxis : -FaceAxis);
}

}  // namespace Engine
