/*
 * Makes a world circle from radius and scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/Shape2D.h"

namespace Engine {

void CircleCollider2D::SetRadius(float Radius) {
    m_Radius = Radius;
    InvalidateShape();
}

FShape2D CircleCollider2D::ComputeShape() const {
    const Vec3 Scale = GetTransform().GetScale();
    // Scales of -3 and 2 turn radius 0.5 into 1.5.
    return FShape2D::Circle(GetWorldCenter(), m_Radius * std::max(std::abs(Scale.x), std::abs(Scale.y)));
}

}  // namespace Engine
