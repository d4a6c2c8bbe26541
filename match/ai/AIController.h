#pragma once

#include "engine/core/Cancellation.h"
#include "match/ai/AIBehaviourTree.h"
#include "match/ai/AIBlackBoard.h"
#include "match/hero/HeroController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class NavAgent;
}

namespace Gorvane {

class AIAgent;
class AIPerception;
class AIStateBase;

// Drives a bot: it decides every few seconds, lets the chosen state steer the path agent, and brings the hero back
// after a death. A bot that never got an agent just stands where it was put.
class AIController final : public HeroController {
public:
    using EAIState = AIBehaviourTree::EAIState;

    AIController();
    ~AIController() override;

    Engine::Ref<AIAgent> Agent;
    AIBlackBoard BB;
    // One of AIStates, or null.
    AIStateBase* CurrState = nullptr;
    Engine::Ref<AIBehaviourTree> BTree;
    Engine::Ref<AIPerception> Perception;
    // One for each decision from MOVE on, in their order.
    std::vector<std::unique_ptr<AIStateBase>> AIStates;
    EAIState CurrEAIState = EAIState::NONE;

    // Takes the bot's agent object; comes before BeginPlay.
    void InitAI(Engine::Object& AIGO);
    void BeginPlay(Gorvane::Hero& Controlled) override;
    void EndPlay() override;
    void SetPosition(const Engine::Vec3& Pos) override;
    // The countdown has ended.
    void OnStartMoving();
    void Revive() override;

    // A state that is chosen again goes on running, unless it is done.
    void SwitchState(EAIState NewState);
    // Null while any state is missing.
    AIStateBase* GetState(EAIState State) const;
    Engine::NavAgent* GetPathAgent() const;

protected:
    void OnDestroyHandler() override;
    void ControllerUpdate(float DeltaTime) override;
    void Hero_OnHeroDead(Gorvane::Hero& Dead, bool bKilledByPlayer) override;

private:
    Engine::Routine RunDecisions();
    void Decide();
    Engine::Task<> ReviveInDifferentSpot();
    void StopPathAgent();

    const Engine::WaitForSeconds BehaviourUpdateCooldown;
    Engine::RoutineHandle DMCoroutine;
    // Of the pending revive.
    std::optional<Engine::CancellationSource> _cancellationToken;
};

}  // namespace Gorvane
