#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle, scaled by the larger of its object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float Radius);

private:
    FShape2D ComputeShape() const override;

    float m_Radius = 0.5f;
};

}  // namespace Engine
