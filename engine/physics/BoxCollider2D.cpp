/*
 * Derives a box's world shape from its transform, with a shorter path for objects that turn about
 * z alone.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"

namespace Engine {
Vec2 BoxCollider2D::GetRightInPlane(const Quat& Rotation) {
    // A tilt shortens the axis in the plane: 60 degrees about y leave (0.5, 0). ComputeShape
    // brings it back to length 1, so the box keeps its full width.
    if (Rotation.x != 0 || Rotation.y != 0) {
        return Vec2(Rotation * Vec3(1, 0, 0));
    }
    return GetRightAboutZ(Rotation.z, Rotation.w);
}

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

FShape2D BoxCollider2D::ComputeShape() const {
    const FPlacement Placement = GetPlacement();
    return FShape2D::Box(Placement.Center, Normalized(Placement.Right), Placement.HalfSize);
}

BoxCollider2D::BoxCollider2D() : Collider2D(this) {}

}  // namespace Engine
