/*
 * Gives the steering states their common start, end, lifetime countdown and access to the path
 * agent. BeginPlay has to come first, as it sets the controller and blackboard that the rest
 * reads.
 */
#include "match/ai/states/AIStateBase.h"

#include "engine/nav/NavAgent.h"
#include "match/ai/AIController.h"
#include "match/hero/Hero.h"

namespace Gorvane {

using namespace Engine;

void AIStateBase::BeginPlay(AIController& CtrToSet) {
    Controller = &CtrToSet;
    BB = &CtrToSet.BB;
    bActive = true;
    bDone = false;
}

void AIStateBase::Tick(float DeltaTime) {
    // A lifetime that starts at zero or below is not counted, so it never ends the state.
    if (Controller && BB->CurrentStatelifetime > 0) {
        BB->CurrentStatelifetime -= DeltaTime;
        bDone |= BB->CurrentStatelifetime < 0;
    }
}

void AIStateBase::EndPlay() {
    bActive = false;
    bDone = true;
}

NavAgent* AIStateBase::RequirePathAgent() {
    NavAgent* PathAgent = Controller && Controller->Hero ? Controller->GetPathAgent() : nullptr;
    // Only ever adds to the flag: a finished state stays finished until BeginPlay.
    bDone |= !PathAgent;
    return PathAgent;
}

void AIStateBase::HeadForTarget() {
    if (NavAgent* PathAgent = RequirePathAgent()) {
        PathAgent->SetDestination(BB->TargetPos);
    }
}

void AIStateBase::FollowNearestEnemy() {
    NavAgent* PathAgent = RequirePathAgent();
    if (!PathAgent || !BB->NearestEnemy) {
        bDone = true;
        return;
    }
    PathAgent->SetDestination(BB->NearestEnemy->GetTransform().GetPosition());
}

}  // namespace Gorvane
