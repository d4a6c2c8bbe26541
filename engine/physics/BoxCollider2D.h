#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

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

    // The x and y of a turn about z alone times (1, 0, 0), bit for bit as the general product gives them: its other
    // terms are zeros that leave no trace, and the sign of a zero z or w reaches neither part.
    static Vec2 GetRightAboutZ(float Z, float W) { return {1 - Z * Z * 2, Z * W * 2 + 0.f}; }
    // As glm::abs, but without a branch: glm's keeps the sign of a zero, which no use here can tell.
    static Vec2 Magnitudes(Vec2 V) { return {std::abs(V.x), std::abs(V.y)}; }
    static Vec2 GetRightInPlane(const Quat& Rotation);

    FPlacement GetPlacement() const;
    Vec2 GetHalfSize(const Vec3& Scale) const { return m_Size * Magnitudes(Vec2(Scale)) * 0.5f; }
    FShape2D ComputeShape() const override;
    // Whether the shape that ComputeShape would give surely has area, half extents of at most MostExtent and a box
    // along the world's axes within Reach, found for less than the shape; false where that is not known.
    bool KeepsWithin(const b2AABB& Reach, float MostExtent) const;

    Vec2 m_Size{1};
};

// Only for a box without offset that turns about z alone, as the props that move do; any other finds its shape. Within
// these limits the box has area: its axis has length 1 and its sums of squares stay finite. As its right has nearly
// length 1 already, the extents that it gives differ from the shape's by far less than the share added.
// Inline, for the refresh of stale colliders that asks it of each box that moves alone in every step.
inline bool BoxCollider2D::KeepsWithin(const b2AABB& Reach, float MostExtent) const {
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
