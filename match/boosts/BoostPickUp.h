#pragma once

#include "engine/core/Behaviour.h"
#include "match/boosts/FBoost.h"

namespace Gorvane {

// Gives its boost to the hero that touches it, and comes back elsewhere after a while.
class BoostPickUp final : public Engine::Behaviour {
public:
    FBoost BData;

    void SetData(FBoost Data) { BData = std::move(Data); }
    // Moves to a random walkable node of the arena.
    void Scatter();

protected:
    void OnTriggerEnter2D(Engine::Collider2D& Other) override;

private:
    void Respawn();
};

}  // namespace Gorvane
