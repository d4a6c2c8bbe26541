/*
 * Turns the state of a match into a joystick direction at each call of Steer. FindEscape, FindPrey
 * and FindProp are asked in that order, each only when the ones before found nothing. The prop
 * field is gathered when the Autopilot is made, so the match's props must exist by then.
 */
#include "app/runner/Autopilot.h"

#include "engine/input/Joystick.h"
#include "match/ai/AIController.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"
#include "match/modes/GameMode.h"

#include <algorithm>

namespace Gorvane::App {

using namespace Engine;

namespace {

// Gaps between two heroes' edges, in world units.
constexpr float DangerGap = 3.5f;
constexpr float ChaseGap = 3;

Vec2 Offset(const Component& From, const Component& To) {
    return Vec2(To.GetTransform().GetPosition() - From.GetTransform().GetPosition());
}

// Negative when the heroes overlap. With a BaseRadius of 0.5, scales of 1 and 2 and centres 5
// apart, the gap is 3.5.
float Gap(const Hero& A, const Hero& B) {
    return glm::length(Offset(A, B)) - (A.Scale + B.Scale) * Hero::BaseRadius;
}

}  // namespace

Autopilot::Autopilot(GameMode& Match) : m_Match(&Match) {}

void Autopilot::Steer() {
    const Hero& Player = *m_Match->GetPlayerHero();
    std::optional<Vec2> Heading = FindEscape(Player);
    if (!Heading) {
        Heading = FindPrey(Player);
    }
    if (!Heading) {
        Heading = FindProp(Player);
    }
    m_Match->PlayerController->JInput->SetDirection(Normalized(Heading.value_or(Vec2(0))));
}

std::optional<Vec2> Autopilot::FindEscape(const Hero& Player) const {
    Vec2 Away(0);
    for (const AIController* Bot : m_Match->GetEnemies()) {
        const Hero& Other = *Bot->Hero;
        if (Other.bAlive && Other.PowerLvl > Player.PowerLvl) {
            // Nearer threats push harder: gaps of 1.5 and 3 weigh 2 and 0.5, and from 3.5 on a
            // hero weighs nothing.
            Away += Normalized(Offset(Other, Player)) * std::max(0.f, DangerGap - Gap(Player, Other));
        }
    }
    // Threats from opposite sides can cancel out, which counts as no escape.
    return IsNearlyZero(Away) ? std::nullopt : std::optional(Away);
}

std::optional<Vec2> Autopilot::FindPrey(const Hero& Player) const {
    for (const AIController* Bot : m_Match->GetEnemies()) {
        const Hero& Other = *Bot->Hero;
        // The first match in list order is taken, not the nearest.
        if (Other.bAlive && Other.PowerLvl < Player.PowerLvl && Gap(Player, Other) < ChaseGap) {
            return Offset(Player, Other);
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Autopilot::FindProp(const Hero& Player) {
    // FindBest divides by the speed and the attack, so neither may be 0.
    return m_Props.FindBest(Player.GetTransform().GetPosition(), std::max(Player.MoveComp->Speed, 1.f),
                            std::max(Player.GetAttackPower(), 1));
}

}  // namespace Gorvane::App
