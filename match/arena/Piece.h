#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class MeshRenderer;
}

namespace Gorvane {

// A part of a prop's model that topples and shrinks away at the break. In the model's space y is up.
class Piece : public Engine::Behaviour {
public:
    // The range of the factor by which the piece moves outwards.
    Engine::Vec2 MinMaxF{0, 1};
    float DeltaDegree = 180;
    float Duration = 1.5f;
    // The piece waits one second for each unit that it lies below this height.
    float Height = 0;
    Engine::Vec3 InitialPos{0};
    // Kept as read; its angles are taken only when the piece is put back.
    Engine::Quat InitialRot = Engine::NoRotation;
    Engine::Ref<Engine::MeshRenderer> MR;
    Engine::Vec3 FinalPosition{0};
    Engine::Vec3 RotateMF{0};

    // OnComplete is not called when the piece is disabled or revived first.
    virtual void Break(Engine::Vec2 Direction, const Engine::Tween::Callback& OnComplete);
    virtual void RevivePiece();

protected:
    void Start() override;
    void OnDisable() override;

    // Stops the part's tweens and stands it at InitialPos, at full size.
    void PutBack(Engine::Transform& Part, const Engine::Vec3& Angles) const;
};

}  // namespace Gorvane
