#pragma once

#include "engine/core/Behaviour.h"
#include "match/boosts/FBoost.h"

#include <memory>
#include <string>

namespace Gorvane {

class BoostImpl;

// Makes the boost effects, and scatters a match's pick-ups over the arena as its own children.
class BoostsFactory final : public Engine::Behaviour {
public:
    // Replaced by the mode's amount at each match start.
    int BoostsMaxAmountOnScene = 4;

    // Null for an unknown type.
    static std::unique_ptr<BoostImpl> GetBoostImplementation(const FBoost& Boost);
    static std::string GetPickUpAddress(EBoostType Type);

    void BeginPlay();

private:
    Engine::Routine SpawnPickUps();
    Engine::Routine SpawnPickUp(FBoost Data);
};

}  // namespace Gorvane
