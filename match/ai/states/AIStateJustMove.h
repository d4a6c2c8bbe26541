#pragma once

#include "engine/core/Math.h"
#include "match/ai/states/AIStateBase.h"

namespace Gorvane {

// Wanders to the point chosen at the decision.
class AIStateJustMove final : public AIStateBase {
public:
    Engine::Vec3 CurrentMoveTo{0};
    float StopDistance = 0;
    float StopDistanceSqr = 0;

    void BeginPlay(AIController& CtrToSet) override;
    void Tick(float DeltaTime) override;
    Engine::Vec3 GetMoveToPos() const;
};

}  // namespace Gorvane
