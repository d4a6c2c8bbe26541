#pragma once

#include "match/ai/states/AIStateBase.h"

namespace Gorvane {

// Brings a bot that has strayed back to the player.
class AIStateGetCloserToHero final : public AIStateBase {
public:
    void Tick(float DeltaTime) override {
        AIStateBase::Tick(DeltaTime);
        FollowNearestEnemy();
    }
};

}  // namespace Gorvane
