/*
 * Links a collider to the physics world through its proxy, from enabling to disabling.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider2D::Collider2D(const BoxCollider2D* Box) : m_Proxy(std::make_unique<FColliderProxy>(*this, Box)) {}

Collider2D::~Collider2D() = default;

void Collider2D::SetOffset(Vec2 Offset) {
    m_Offset = Offset;
    InvalidateShape();
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(*m_Proxy);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Remove(*m_Proxy);
}

void Collider2D::InvalidateShape() {
    // A disabled collider has no world, so there is nothing to mark stale.
    if (m_Proxy->World) {
        m_Proxy->World->InvalidateShape(*m_Proxy);
    }
}

}  // namespace Engine
