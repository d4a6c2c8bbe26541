#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/render/NameId.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Gorvane {

class CombatMovement2D;
class FormVisual;

// Drives the current look's animator from what the hero does. Its own object shrinks at death and turns at a win.
class HeroAnimator final : public Engine::Behaviour {
public:
    static constexpr Engine::NameId VelocityKey = "Velocity";
    static constexpr Engine::NameId AttackKey = "bAttack";
    static constexpr Engine::NameId DeadKey = "bDead";
    static constexpr Engine::NameId AttackMFKey = "AttackMF";
    static constexpr Engine::NameId SpeedMFKey = "SpeedMF";
    static constexpr Engine::NameId WinKey = "Win";

    // The run animation's speed by grow level.
    Engine::AnimationCurve SpeedByLvlCurve;
    float CooldownAfterCrushing = 0.5f;
    float CooldownBetweenAttacks = 1.2f;
    Engine::Ref<CombatMovement2D> MoveComp;
    // Null until the first look is in place.
    Engine::Ref<Engine::Animator> Animator;
    // The hero's boost factor.
    float SpeedMF = 1;
    // The hero is pushing against something. It lapses unless the contact keeps setting it.
    bool bCrushing = false;
    float FormMovingSpeedCoeff = 1;

    // Takes the movement to show, and revives.
    void BeginPlay(CombatMovement2D& Movement);
    void AssignAnimator(Engine::Animator* FormAnimator, const FormVisual& FVisual);

    void Revive();
    void SetDeath();
    void SetWin();

    void SetSpeedMF(float MF) { SpeedMF = MF; }
    void UpdateAnimationSpeed(int Lvl);

    // Attacks, unless the last attack was too recent.
    void ForceHitAnimation();
    void OnStartCrushingThings();
    void SetCrushing() { bCrushing = true; }
    void OnStopCrushingThings() { bCrushing = false; }

protected:
    void Update() override;

private:
    // Sets the animator's Velocity only when it differs from the one last set on this animator; inline, as it seldom
    // does.
    void ShowVelocity(float Velocity) {
        if (m_ShownVelocity != Velocity) {
            SetVelocity(Velocity);
        }
    }
    void SetVelocity(float Velocity);

    double LastCrushTime = 0;
    double LastAttackTime = 0;
    Engine::Tween m_DeathShrink;
    // The Velocity last set on Animator; none for an animator just assigned.
    std::optional<float> m_ShownVelocity;
};

}  // namespace Gorvane
