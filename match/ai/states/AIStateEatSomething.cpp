/*
 * Steers at the prop until the squared distance drops below 25, which is 5 units, and then at a
 * point far behind it.
 */
#include "match/ai/states/AIStateEatSomething.h"

#include "engine/nav/NavAgent.h"
#include "match/ai/AIController.h"

namespace Gorvane {

using namespace Engine;

void AIStateEatSomething::Tick(float DeltaTime) {
    AIStateBase::Tick(DeltaTime);
    if (NavAgent* PathAgent = RequirePathAgent()) {
        const Vec3 ToProp = BB->TargetPos - Controller->GetTransform().GetPosition();
        const bool bClose = SqrLength(ToProp) < StopDistance;
        // For a bot at x = 8 and a prop at x = 10, the destination is 10 + 25 * 2 = 60.
        PathAgent->SetDestination(bClose ? BB->TargetPos + StopDistance * ToProp : BB->TargetPos);
    }
}

}  // namespace Gorvane
