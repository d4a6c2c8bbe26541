#pragma once

#include "engine/physics/Collider2D.h"

struct b2AABB;

namespace Engine {

// A box, by default the unit square around its object.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D();

    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 Size);

private:
    friend class PhysicsWorld;

    // What its shape is made from: the axis before it is brought to length 1.
    struct FPlacement {
        Vec2 Center;
        Vec2 Right;
        Vec2 HalfSize;
    };

    FPlacement GetPlacement() const;
    Vec2 GetHalfSize(const Vec3& Scale) const;
    FShape2D ComputeShape() const override;
    // Whether the shape that ComputeShape would give surely has area, half extents of at most MostExtent and a box
    // along the world's axes within Reach, found for less than the shape; false where that is not known.
    bool KeepsWithin(const b2AABB& Reach, float MostExtent) const;

    Vec2 m_Size{1};
};

}  // namespace Engine
