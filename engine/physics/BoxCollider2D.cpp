#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"

#include <box2d/b2_collision.h>

namespace Engine {
namespace {

// The x and y of a turn about z alone times (1, 0, 0), bit for bit as the general product gives them: its other terms
// are zeros that leave no trace, and the sign of a zero z or w reaches neither part.
Vec2 GetRightAboutZ(float Z, float W) {
    return {1 - Z * Z * 2, Z * W * 2 + 0.f};
}

// As glm::abs, but without a branch: glm's keeps the sign of a zero, which no use here can tell.
Vec2 Magnitudes(Vec2 V) {
    return {std::abs(V.x), std::abs(V.y)};
}

Vec2 GetRightInPlane(const Quat& Rotation) {
    if (Rotation.x != 0 || Rotation.y != 0) {
        return Vec2(Rotation * Vec3(1, 0, 0));
    }
    return GetRightAboutZ(Rotation.z, Rotation.w);
}

}  // namespace

void BoxCollider2D::SetSize(Vec2 Size) {
    m_Size = Size;
    InvalidateShape();
}

BoxCollider2D::FPlacement BoxCollider2D::GetPlacement() const {
    const Transform& Place = GetTransform();
    const Vec2 Center = GetWorldCenter();
    if (const std::optional<Transform::FTurnAboutZ> Turn = Place.GetTurnAboutZ()) {
        return {.Center = Center, .Right = GetRightAboutZ(Turn->Z, Turn->W), .HalfSize = GetHalfSize(Turn->Scale)};
    }
    return {.Center = Center, .Right = GetRightInPlane(Place.GetRotation()), .HalfSize = GetHalfSize(Place.GetScale())};
}

Vec2 BoxCollider2D::GetHalfSize(const Vec3& Scale) const {
    return m_Size * Magnitudes(Vec2(Scale)) * 0.5f;
}

FShape2D BoxCollider2D::ComputeShape() const {
    const FPlacement Placement = GetPlacement();
    return FShape2D::Box(Placement.Center, Normalized(Placement.Right), Placement.HalfSize);
}

BoxCollider2D::BoxCollider2D() : Collider2D(this) {}

// Only for a box without offset that turns about z alone, as the props that move do; any other finds its shape. Within
// these limits the box has area: its axis has length 1 and its sums of squares stay finite. As its right has nearly
// length 1 already, the extents that it gives differ from the shape's by far less than the share added.
// Flattened, so that the transform's reads come inline: every step asks this of each box that moves alone.
[[gnu::flatten]] bool BoxCollider2D::KeepsWithin(const b2AABB& Reach, float MostExtent) const {
    constexpr float Far = 1e36f;
    constexpr float Slack = 0x1p-10f;
    if (!HasNoOffset()) {
        return false;
    }
    const Transform& Place = GetTransform();
    const Vec2 Center = Place.GetPosition();
    const std::optional<Transform::FTurnAboutZ> Turn = Place.GetTurnAboutZ();
    if (!Turn) {
        return false;
    }
    const Vec2 Right = GetRightAboutZ(Turn->Z, Turn->W);
    const Vec2 Half = GetHalfSize(Turn->Scale);
    if (!(Half.x > 0 && Half.y > 0 && std::abs(SqrLength(Right) - 1) <= Slack && SqrLength(Center) < Far &&
          SqrLength(Half) < Far)) {
        return false;
    }
    const Vec2 Along = Magnitudes(Right);
    const Vec2 Extents =
        Vec2(Along.x * Half.x + Along.y * Half.y, Along.y * Half.x + Along.x * Half.y) * (1 + 4 * Slack);
    const b2AABB Bounds{{Center.x - Extents.x, Center.y - Extents.y}, {Center.x + Extents.x, Center.y + Extents.y}};
    return std::max(Extents.x, Extents.y) <= MostExtent && Reach.Contains(Bounds);
}

}  // namespace Engine
