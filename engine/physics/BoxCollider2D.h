#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A box, by default the unit square around its object.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 Size);

private:
    // What its shape is made from: the axis before it is brought to length 1.
    struct FPlacement {
        Vec2 Center;
        Vec2 Right;
        Vec2 HalfSize;
    };

    FPlacement GetPlacement() const;
    Vec2 GetHalfSize(const Vec3& Scale) const;
    FShape2D ComputeShape() const override;
    std::optional<FShapeBound> ComputeBound() const override;

    Vec2 m_Size{1};
};

}  // namespace Engine
