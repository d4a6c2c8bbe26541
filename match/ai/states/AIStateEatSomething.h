#pragma once

#include "match/ai/states/AIStateBase.h"

namespace Gorvane {

// Runs at a prop, and through it once it is close.
class AIStateEatSomething final : public AIStateBase {
public:
    // Compared with the squared distance to the prop; also how many times that distance the bot aims beyond it.
    float StopDistance = 25;

    void Tick(float DeltaTime) override;
};

}  // namespace Gorvane
