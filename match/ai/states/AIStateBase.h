#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class NavAgent;
}

namespace Gorvane {

class AIController;
struct AIBlackBoard;

// Base of the states that steer a bot's path agent between two decisions.
class AIStateBase {
public:
    virtual ~AIStateBase() = default;

    Engine::Ref<AIController> Controller;
    bool bActive = false;
    // The controller's.
    AIBlackBoard* BB = nullptr;
    bool bDone = false;

    virtual void BeginPlay(AIController& CtrToSet);
    // Counts the state's lifetime down.
    virtual void Tick(float DeltaTime);
    void EndPlay();

protected:
    // The agent to steer. When the controller, its hero or the agent is gone: null, and the state is done.
    Engine::NavAgent* RequirePathAgent();
    void HeadForTarget();
    void FollowNearestEnemy();
};

}  // namespace Gorvane
