#include "engine/physics/Shape2D.h"

#include "engine/physics/RayIntersection.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

namespace {

b2PolygonShape MakePolygon(const FShape2D& Box) {
    b2PolygonShape Polygon;
    Polygon.SetAsBox(Box.HalfSize.x, Box.HalfSize.y);
    // No skin: the box ends at its faces.
    Polygon.m_radius = 0;
    return Polygon;
}

b2Transform MakePose(const FShape2D& Box) {
    b2Transform Pose;
    Pose.p = {Box.Center.x, Box.Center.y};
    Pose.q.c = Box.Axis.x;
    Pose.q.s = Box.Axis.y;
    return Pose;
}

}  // namespace

FShape2D FShape2D::Circle(Vec2 Center, float Radius) {
    const bool bValid = Radius > 0 && std::isfinite(SqrLength(Center) + Radius);
    return bValid ? FShape2D{.Center = Center, .Radius = Radius} : FShape2D{};
}

FShape2D FShape2D::Box(Vec2 Center, Vec2 Axis, Vec2 HalfSize) {
    const bool bValid = HalfSize.x > 0 && HalfSize.y > 0 && !IsNearlyZero(Axis) &&
                        std::isfinite(SqrLength(Center) + SqrLength(Axis) + SqrLength(HalfSize));
    return bValid ? FShape2D{.Center = Center, .Axis = Axis, .HalfSize = HalfSize} : FShape2D{};
}

bool FShape2D::OverlapsBox(const FShape2D& Other) const {
    if (IsEmpty() || Other.IsEmpty()) {
        return false;
    }
    const b2PolygonShape Own = MakePolygon(*this);
    const b2PolygonShape Theirs = MakePolygon(Other);
    return b2TestOverlap(&Own, 0, &Theirs, 0, MakePose(*this), MakePose(Other));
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
