/*
 * Runs one bot hero. InitAI finds the components that BeginPlay and later calls use, and
 * OnStartMoving starts a decision loop through Revive. The loop asks the behaviour tree for a
 * state at intervals and SwitchState makes it current, while ControllerUpdate ticks that state and
 * passes the path agent's velocity to the movement. After a death the agent stops and, except in
 * DESTROY mode, a delayed task moves the hero, gives it new power and speed, and calls Revive
 * again.
 */
#include "match/ai/AIController.h"

#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "match/ai/AIPerception.h"
#include "match/ai/states/AIStateAttackHero.h"
#include "match/ai/states/AIStateEatSomething.h"
#include "match/ai/states/AIStateFlee.h"
#include "match/ai/states/AIStateGetCloserToHero.h"
#include "match/ai/states/AIStateJustMove.h"
#include "match/arena/Environment.h"
#include "match/hero/AIAgent.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr double DecisionSeconds = 3;
constexpr double ReviveSeconds = 3;
// Has to match the number of states that the constructor adds, as GetState relies on it before
// indexing.
constexpr std::size_t StateCount = 5;

}  // namespace

AIController::AIController() : BehaviourUpdateCooldown(DecisionSeconds) {
    // The order must follow EAIState, because GetState takes the value less one as the index: FLEE
    // is 3 and finds the third entry, at index 2.
    AIStates.push_back(std::make_unique<AIStateJustMove>());
    AIStates.push_back(std::make_unique<AIStateEatSomething>());
    AIStates.push_back(std::make_unique<AIStateFlee>());
    AIStates.push_back(std::make_unique<AIStateAttackHero>());
    AIStates.push_back(std::make_unique<AIStateGetCloserToHero>());
}

AIController::~AIController() = default;

void AIController::InitAI(Object& AIGO) {
    // Assigns a whole new blackboard, so targets and lifetime from earlier use fall back to their
    // defaults.
    BB = {.AttackDesirePercent = GameMode::I().GetAttackDesirePercent()};
    Agent = AIGO.GetComponent<AIAgent>();
    BTree = AIGO.GetComponent<AIBehaviourTree>();
    Perception = AIGO.GetComponentInChildren<AIPerception>();
}

void AIController::BeginPlay(Gorvane::Hero& Controlled) {
    HeroController::BeginPlay(Controlled);
    if (BTree) {
        BTree->BeginPlay(*this);
    }
    Controlled.InitAI(this);
    StopPathAgent();
}

void AIController::EndPlay() {
    StopPathAgent();
    StopAllRoutines();
}

void AIController::SetPosition(const Vec3& Pos) {
    HeroController::SetPosition(Pos);
    if (Agent) {
        // Uses the position that the base class has settled on rather than Pos itself.
        Agent->GetTransform().SetPosition(GetTransform().GetPosition());
    }
}

void AIController::OnStartMoving() {
    if (Agent) {
        Hero->OnHelperOff();
        Revive();
    }
}

void AIController::Revive() {
    NavAgent* PathAgent = GetPathAgent();
    if (!PathAgent) {
        return;
    }
    HeroController::Revive();
    Perception->BeginPlay(*this);
    PathAgent->MaxSpeed = MovementComp->Speed;
    PathAgent->SetEnabled(true);
    // The loop ends by itself only when the hero is gone, so without this stop each revival would
    // add another loop beside the old one.
    DMCoroutine.Stop();
    DMCoroutine = StartRoutine(RunDecisions());
}

void AIController::SwitchState(EAIState NewState) {
    AIStateBase* Next = GetState(NewState);
    if (!Next) {
        Log::Error("AI States: Not initialized yet");
        return;
    }
    // A state that is not done carries on undisturbed when it is chosen again; a finished one is
    // ended and begun anew.
    if (Next == CurrState && !CurrState->bDone) {
        return;
    }
    if (CurrState) {
        // Must precede BeginPlay below: when a finished state is repeated both calls go to the
        // same object, and the reverse order would end what had just begun.
        CurrState->EndPlay();
    }
    CurrState = Next;
    CurrState->BeginPlay(*this);
}

AIStateBase* AIController::GetState(EAIState State) const {
    if (AIStates.size() < StateCount) {
        return nullptr;
    }
    const bool bHasOwnState = State >= EAIState::MOVE && State <= EAIState::GET_CLOSER_TO_HERO;
    // NONE has no state of its own and falls back to the first, wandering.
    return AIStates[bHasOwnState ? static_cast<std::size_t>(State) - 1 : 0].get();
}

NavAgent* AIController::GetPathAgent() const {
    return Agent ? Agent->AIPathComponent.Get() : nullptr;
}

void AIController::OnDestroyHandler() {
    _cancellationToken.reset();
}

void AIController::ControllerUpdate(float DeltaTime) {
    if (CurrState) {
        CurrState->Tick(DeltaTime);
    }
    if (const NavAgent* PathAgent = GetPathAgent(); PathAgent && MovementComp) {
        MovementComp->CurrentMoveDir = PathAgent->GetVelocity();
    }
}

void AIController::Hero_OnHeroDead(Gorvane::Hero& Dead, bool bKilledByPlayer) {
    HeroController::Hero_OnHeroDead(Dead, bKilledByPlayer);
    StopPathAgent();
    MovementComp->Track(nullptr, -1);
    // No state ticks until the next decision, which then begins its state afresh even if it is the
    // same one as before.
    CurrState = nullptr;
    if (GameInstance::SelectedGameMode != EGameMode::DESTROY && Agent) {
        ReviveInDifferentSpot().Forget(_cancellationToken.emplace().GetToken());
    }
}

Routine AIController::RunDecisions() {
    // The first decision waits for the next frame instead of being made inside Revive.
    co_await NextFrame();
    while (Hero) {
        // A dead or inactive hero only skips its turn; the loop goes on waiting.
        if (Hero->bAlive && bActive && BTree) {
            Decide();
        }
        co_await BehaviourUpdateCooldown;
    }
}

void AIController::Decide() {
    const EAIState Previous = CurrEAIState;
    CurrEAIState = BTree->UpdateState();
    // The prey gets a breather: no bot attacks twice in a row.
    if (Previous == EAIState::ATTACK_HERO && CurrEAIState == EAIState::ATTACK_HERO) {
        // The attack rule does not set TargetPos, so without this call the bot would move towards
        // an old target. As MOVE is what gets remembered, the decision after it may be to attack
        // again.
        BTree->MoveSomewhere();
        CurrEAIState = EAIState::MOVE;
    }
    SwitchState(CurrEAIState);
}

Task<> AIController::ReviveInDifferentSpot() {
    co_await WaitForSeconds(ReviveSeconds);
    const GameMode& Mode = GameMode::I();
    SetPosition(Mode.Environment->GetSpawnPoint());
    const auto [Power, Speed] = Mode.GenerateDataByPlayerData();
    // Set before Revive, which copies it to the path agent as its top speed.
    MovementComp->Speed = Speed;
    // AddPower takes a difference: a hero at 20 that is due 12 gets -8. The subtraction stops at
    // the limits of the type instead of overflowing.
    Hero->AddPower(SaturatingSubtract(Power, Hero->PowerLvl), true);
    Revive();
}

void AIController::StopPathAgent() {
    if (NavAgent* PathAgent = GetPathAgent()) {
        PathAgent->SetEnabled(false);
    }
}

}  // namespace Gorvane
