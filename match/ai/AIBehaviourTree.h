#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace Gorvane {

class AIController;
class Hero;
struct AIBlackBoard;

// The rules by which a bot decides what to do next. Each rule writes what it found to the blackboard.
class AIBehaviourTree final : public Engine::Component {
public:
    enum class EAIState { NONE, MOVE, EAT_CLOSEST, FLEE, ATTACK_HERO, GET_CLOSER_TO_HERO };

    Engine::Ref<AIController> AIC;
    Engine::Ref<Hero> PlayerHero;

    void BeginPlay(AIController& Controller);
    void EndPlay() {}
    AIBlackBoard& BB() const;

    // The outcome of the first rule below that applies.
    EAIState UpdateState();

    bool IsPlayerTooFar();
    // Whether to attack or flee from the nearest hero in sight; none when there is none, or it is an equal.
    std::optional<EAIState> IsAnotherPlayerNear();
    bool IsEasyBreakableNear();
    void MoveSomewhere();

private:
    Engine::Vec3 GetOwnPosition() const;
};

}  // namespace Gorvane
