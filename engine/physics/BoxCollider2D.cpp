#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"

namespace Engine {
namespace {

// The x and y of Rotation * (1, 0, 0), bit for bit as the general product gives them. A turn about z alone, the
// common case, needs only its z and w: the product's other terms are zeros that leave no trace.
Vec2 GetRightInPlane(const Quat& Rotation) {
    if (Rotation.x != 0 || Rotation.y != 0) {
        return Vec2(Rotation * Vec3(1, 0, 0));
    }
    const float Z = Rotation.z;
    return {1 - Z * Z * 2, Z * Rotation.w * 2 + 0.f};
}

}  // namespace

void BoxCollider2D::SetSize(Vec2 Size) {
    m_Size = Size;
    InvalidateShape();
}

FShape2D BoxCollider2D::ComputeShape() const {
    const Transform& Place = GetTransform();
    const Vec2 HalfSize = m_Size * glm::abs(Vec2(Place.GetScale())) * 0.5f;
    return FShape2D::Box(GetWorldCenter(), Normalized(GetRightInPlane(Place.GetRotation())), HalfSize);
}

}  // namespace Engine
