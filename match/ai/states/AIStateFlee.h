#pragma once

#include "match/ai/states/AIStateBase.h"

namespace Gorvane {

// Runs to the point of escape chosen at the decision.
class AIStateFlee final : public AIStateBase {
public:
    void Tick(float DeltaTime) override {
        AIStateBase::Tick(DeltaTime);
        HeadForTarget();
    }
};

}  // namespace Gorvane
