/*
 * Finds the navigation agent on waking, keeps its radius from that moment, and passes speed limits
 * on to it.
 */
#include "match/hero/AIAgent.h"

#include "engine/nav/NavAgent.h"

namespace Gorvane {

void AIAgent::SetMaxSpeed(float Speed) {
    // A speed set before Awake has found the agent is dropped.
    if (AIPathComponent) {
        AIPathComponent->MaxSpeed = Speed;
    }
}

void AIAgent::Awake() {
    AIPathComponent = GetComponent<Engine::NavAgent>();
    if (AIPathComponent) {
        BaseRadius = AIPathComponent->Radius;
    }
}

}  // namespace Gorvane
