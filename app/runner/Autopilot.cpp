#include "app/runner/Autopilot.h"

#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/ai/AIController.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"
#include "match/modes/GameMode.h"

#include <algorithm>

namespace Gorvane::App {

using namespace Engine;

namespace {

constexpr float WholeLevel = 1000;
// Gaps between two heroes' edges, in world units.
constexpr float DangerGap = 3.5f;
constexpr float ChaseGap = 3;
// What it costs to turn to any prop, in seconds.
constexpr float PropOverhead = 0.3f;

Vec2 Offset(const Component& From, const Component& To) {
    return Vec2(To.GetTransform().GetPosition() - From.GetTransform().GetPosition());
}

float Gap(const Hero& A, const Hero& B) {
    return glm::length(Offset(A, B)) - (A.Scale + B.Scale) * Hero::BaseRadius;
}

}  // namespace

// By their colliders: Arena's generated props do not lie under the level's props parent.
Autopilot::Autopilot(GameMode& Match) : m_Match(&Match) {
    for (const Collider2D* Each : Physics2D::OverlapCircle(Vec2(0), WholeLevel)) {
        const Breakable* Prop = Each->GetComponent<Breakable>();
        if (!Prop) {
            continue;
        }
        const Object& Whole = Prop->GetObject();
        const Collider2D& Collider = *Prop->Collider2D;
        const LifeTimer& Life = *Prop->LifeTimer;
        if (&Collider.GetObject() != &Whole || &Life.GetObject() != &Whole) {
            Log::Error("The autopilot cannot weigh a prop whose collider or life timer lies on another object", &Whole);
            continue;
        }
        m_Props.push_back({&Collider, &Life, &Prop->GetTransform(), Whole.GetLiveness()});
    }
}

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
            Away += Normalized(Offset(Other, Player)) * std::max(0.f, DangerGap - Gap(Player, Other));
        }
    }
    return IsNearlyZero(Away) ? std::nullopt : std::optional(Away);
}

std::optional<Vec2> Autopilot::FindPrey(const Hero& Player) const {
    for (const AIController* Bot : m_Match->GetEnemies()) {
        const Hero& Other = *Bot->Hero;
        if (Other.bAlive && Other.PowerLvl < Player.PowerLvl && Gap(Player, Other) < ChaseGap) {
            return Offset(Player, Other);
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Autopilot::FindProp(const Hero& Player) const {
    const float Speed = std::max(Player.MoveComp->Speed, 1.f);
    const int Attack = std::max(Player.GetAttackPower(), 1);
    const Vec3 From = Player.GetTransform().GetPosition();
    std::optional<Vec2> Best;
    float BestRate = 0;
    for (const FProp& Prop : m_Props) {
        if (!Prop.Whole.IsAlive() || !Prop.Collider->IsActiveAndEnabled()) {
            continue;
        }
        const LifeTimer& Life = *Prop.Life;
        const Vec2 Way(Prop.Place->GetPosition() - From);
        const float DrainSeconds = Life.InitialHP <= Attack ? 0 : Life.HPLeft / static_cast<float>(Attack);
        const float Rate =
            static_cast<float>(Life.InitialHP) / (glm::length(Way) / Speed + DrainSeconds + PropOverhead);
        if (Rate > BestRate) {
            BestRate = Rate;
            Best = Way;
        }
    }
    return Best;
}

}  // namespace Gorvane::App
