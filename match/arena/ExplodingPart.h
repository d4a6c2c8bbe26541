#pragma once

#include "match/arena/Piece.h"

namespace Gorvane {

// A piece that is thrown along an arc, the way the hero was going or else in a random direction.
class ExplodingPart final : public Piece {
public:
    float MinRadius = 2;
    float MaxRadius = 5;
    // The height of the arc.
    float Offset = 1;
    float ExpDuration = 1.2f;
    Engine::Vec3 RotateVector{360, 260, 0};
    // What flies: the piece itself when not set.
    Engine::Ref<Engine::Transform> ExpPart;
    bool bIgnoreVelocity = false;

    void Break(Engine::Vec2 Direction, const Engine::Tween::Callback& OnComplete) override;
    void RevivePiece() override;

protected:
    void OnDisable() override;

private:
    Engine::Transform& GetExpPart();
};

}  // namespace Gorvane
