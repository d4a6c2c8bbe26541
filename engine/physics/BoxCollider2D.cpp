#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"

namespace Engine {

void BoxCollider2D::SetSize(Vec2 Size) {
    m_Size = Size;
    InvalidateShape();
}

FShape2D BoxCollider2D::ComputeShape() const {
    const Transform& Place = GetTransform();
    const Vec2 HalfSize = m_Size * glm::abs(Vec2(Place.GetScale())) * 0.5f;
    return FShape2D::Box(GetWorldCenter(), Normalized(Vec2(Place.GetRight())), HalfSize);
}

}  // namespace Engine
