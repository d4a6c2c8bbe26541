#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"

namespace Engine {
namespace {

// The x and y of a turn about z alone times (1, 0, 0), bit for bit as the general product gives them: its other terms
// are zeros that leave no trace, and the sign of a zero z or w reaches neither part.
Vec2 GetRightAboutZ(float Z, float W) {
    return {1 - Z * Z * 2, Z * W * 2 + 0.f};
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
    return m_Size * glm::abs(Vec2(Scale)) * 0.5f;
}

FShape2D BoxCollider2D::ComputeShape() const {
    const FPlacement Placement = GetPlacement();
    return FShape2D::Box(Placement.Center, Normalized(Placement.Right), Placement.HalfSize);
}

// Within these limits the box has area: its axis has length 1 and its sums of squares stay finite. As its right has
// nearly length 1 already, the extents that it gives differ from the shape's by far less than the share added.
// Flattened, so that the placement comes inline: every step asks this of each box that moves alone.
[[gnu::flatten]] std::optional<FShapeBound> BoxCollider2D::ComputeBound() const {
    constexpr float Far = 1e36f;
    constexpr float Slack = 0x1p-10f;
    const FPlacement Placement = GetPlacement();
    const Vec2 Half = Placement.HalfSize;
    const float Right = SqrLength(Placement.Right);
    if (!(Half.x > 0 && Half.y > 0 && std::abs(Right - 1) <= Slack && SqrLength(Placement.Center) < Far &&
          SqrLength(Half) < Far)) {
        return std::nullopt;
    }
    const Vec2 Along = glm::abs(Placement.Right);
    const Vec2 Extents(Along.x * Half.x + Along.y * Half.y, Along.y * Half.x + Along.x * Half.y);
    return FShapeBound{.Center = Placement.Center, .Extents = Extents * (1 + 4 * Slack)};
}

}  // namespace Engine
