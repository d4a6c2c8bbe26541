/*
 * Hands the agent its destination and stopping distance at the start, then sends the blackboard's
 * target again on each tick.
 */
#include "match/ai/states/AIStateJustMove.h"

#include "engine/nav/NavAgent.h"
#include "match/ai/AIBlackBoard.h"

namespace Gorvane {

using namespace Engine;

void AIStateJustMove::BeginPlay(AIController& CtrToSet) {
    // The base goes first: the two calls below read the Controller and BB that it sets.
    AIStateBase::BeginPlay(CtrToSet);
    NavAgent* PathAgent = RequirePathAgent();
    const Vec3 Target = GetMoveToPos();
    // A target at the origin counts as none.
    if (!PathAgent || IsNearlyZero(Target)) {
        return;
    }
    PathAgent->SetDestination(Target);
    PathAgent->StoppingDistance = StopDistance;
    CurrentMoveTo = Target;
}

void AIStateJustMove::Tick(float DeltaTime) {
    AIStateBase::Tick(DeltaTime);
    HeadForTarget();
}

Vec3 AIStateJustMove::GetMoveToPos() const {
    return BB->TargetPos;
}

}  // namespace Gorvane
