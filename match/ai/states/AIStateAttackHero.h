#pragma once

#include "match/ai/states/AIStateBase.h"

namespace Gorvane {

// Hunts a weaker hero wherever it goes.
class AIStateAttackHero final : public AIStateBase {
public:
    void Tick(float DeltaTime) override {
        AIStateBase::Tick(DeltaTime);
        FollowNearestEnemy();
    }
};

}  // namespace Gorvane
