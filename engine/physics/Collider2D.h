#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Engine {

class BoxCollider2D;
struct FColliderProxy;
struct FShape2D;

// A shape in the x/y plane that follows its object's position, rotation about z and scale.
// One that has no area, by its size or by its scale, touches nothing. See Rigidbody2D for which pairs have contacts.
class Collider2D : public Behaviour {
public:
    Collider2D() : Collider2D(nullptr) {}
    ~Collider2D() override;

    Vec2 GetOffset() const { return m_Offset; }
    void SetOffset(Vec2 Offset);

    // A contact that begins with a trigger on either side calls the trigger hooks instead of the collision hooks.
    bool bIsTrigger = false;

protected:
    // A box hands itself to the physics world, which asks it for its bound without a virtual call.
    explicit Collider2D(const BoxCollider2D* Box);

    void OnEnable() override;
    void OnDisable() override;

    void InvalidateShape();
    // As m_Offset == Vec2(0).
    bool HasNoOffset() const { return AreZeros(m_Offset.x, m_Offset.y); }
    Vec2 GetWorldCenter() const {
        return HasNoOffset() ? GetTransform().GetPosition() : GetTransform().TransformPoint(Vec3(m_Offset, 0));
    }

private:
    friend class PhysicsWorld;

    virtual FShape2D ComputeShape() const = 0;

    Vec2 m_Offset{0};
    std::unique_ptr<FColliderProxy> m_Proxy;
};

// A contact between two solid colliders, as one of them sees it.
struct Collision2D {
    Collider2D& Other;
};

}  // namespace Engine
