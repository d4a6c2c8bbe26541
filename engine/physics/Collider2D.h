#pragma once

#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>

namespace Engine {

struct FColliderProxy;
struct FShape2D;
struct FShapeBound;

// A shape in the x/y plane that follows its object's position, rotation about z and scale.
// One that has no area, by its size or by its scale, touches nothing. See Rigidbody2D for which pairs have contacts.
class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 GetOffset() const { return m_Offset; }
    void SetOffset(Vec2 Offset);

    // A contact that begins with a trigger on either side calls the trigger hooks instead of the collision hooks.
    bool bIsTrigger = false;

protected:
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
    // A box along the world's axes that holds the shape ComputeShape would give, found for less; nothing unless that
    // shape surely has area.
    virtual std::optional<FShapeBound> ComputeBound() const;

    Vec2 m_Offset{0};
    std::unique_ptr<FColliderProxy> m_Proxy;
};

// A contact between two solid colliders, as one of them sees it.
struct Collision2D {
    Collider2D& Other;
};

}  // namespace Engine
