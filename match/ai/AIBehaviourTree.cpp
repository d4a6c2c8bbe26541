/*
 * Chooses a bot's next state by trying rules in a fixed order: go back to the player, react to
 * another hero, eat a prop, or else wander. The rules also write their targets to the controller's
 * blackboard, so calling one has an effect beyond its result. BeginPlay has to come first, as it
 * sets the controller through which the rules reach the blackboard and the bot's hero.
 */
#include "match/ai/AIBehaviourTree.h"

#include "engine/core/Random.h"
#include "match/ai/AIController.h"
#include "match/ai/AIPerception.h"
#include "match/hero/Hero.h"
#include "match/modes/GameMode.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float WanderDistance = 15;
constexpr double WanderLifetime = 2;

}  // namespace

void AIBehaviourTree::BeginPlay(AIController& Controller) {
    AIC = &Controller;
    PlayerHero = GameMode::I().GetPlayerHero();
}

AIBlackBoard& AIBehaviourTree::BB() const {
    return AIC->BB;
}

AIBehaviourTree::EAIState AIBehaviourTree::UpdateState() {
    // The order is the priority: a bot too far from the player ignores both rivals and props.
    if (IsPlayerTooFar()) {
        return EAIState::GET_CLOSER_TO_HERO;
    }
    if (const std::optional<EAIState> Reaction = IsAnotherPlayerNear()) {
        return *Reaction;
    }
    if (IsEasyBreakableNear()) {
        return EAIState::EAT_CLOSEST;
    }
    MoveSomewhere();
    return EAIState::MOVE;
}

bool AIBehaviourTree::IsPlayerTooFar() {
    // Both sides are squared: with the default of 1800, a distance of 40 (1600) is near enough and
    // 45 (2025) is too far. Without a player hero the answer is no.
    const bool bTooFar = PlayerHero && SqrLength(PlayerHero->GetTransform().GetPosition() - GetOwnPosition()) >
                                           BB().RaduisToBeAroundHero;
    BB().NearestEnemy = bTooFar ? PlayerHero.Get() : nullptr;
    return bTooFar;
}

std::optional<AIBehaviourTree::EAIState> AIBehaviourTree::IsAnotherPlayerNear() {
    const Transform* Seen = AIC->Perception->GetNearestHero();
    Hero* Other = Seen ? Seen->GetComponent<Hero>() : nullptr;
    const int OwnPower = AIC->Hero->PowerLvl;
    if (!Other || Other->PowerLvl == OwnPower) {
        BB().NearestEnemy = nullptr;
        return std::nullopt;
    }
    BB().NearestEnemy = Other;
    // A stronger bot that loses the draw flees as well, so a desire of 0.3 means attacking a
    // weaker hero about three times in ten.
    if (Random::Value() < BB().AttackDesirePercent && OwnPower > Other->PowerLvl) {
        return EAIState::ATTACK_HERO;
    }
    // Straight away from the other hero, doubling the gap.
    BB().TargetPos = 2.f * GetOwnPosition() - Seen->GetPosition();
    return EAIState::FLEE;
}

bool AIBehaviourTree::IsEasyBreakableNear() {
    Transform* Prop = AIC->Perception->GetNearestBreakable(AIC->Hero->PowerLvl);
    BB().TargetObj = Prop;
    if (Prop) {
        BB().TargetPos = Prop->GetPosition();
    }
    return Prop != nullptr;
}

void AIBehaviourTree::MoveSomewhere() {
    AIBlackBoard& Board = BB();
    Board.TargetObj = nullptr;
    // A lifetime still running is kept, so deciding to wander again does not prolong it.
    if (Board.CurrentStatelifetime < 0) {
        Board.CurrentStatelifetime = WanderLifetime;
    }
    // A preferred direction is used with its own length: (3, 4) leads 5 units away, while a random
    // one leads 15.
    const Vec2 Offset = IsNearlyZero(Board.PreferedDirection) ? Normalized(Random::InsideUnitCircle()) * WanderDistance
                                                              : Board.PreferedDirection;
    Board.TargetPos = GetOwnPosition() + Vec3(Offset, 0);
}

Vec3 AIBehaviourTree::GetOwnPosition() const {
    return AIC->Hero->GetTransform().GetPosition();
}

}  // namespace Gorvane
