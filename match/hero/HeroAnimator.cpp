/*
 * Translates movement, contacts, death and victory into animator parameters and tweens. Contacts
 * raise the crushing flag, and Update starts an attack while that flag and the movement's obstacle
 * hit are both set. A look can be swapped at any time through AssignAnimator, and until one is
 * there the animator calls are skipped.
 */
#include "match/hero/HeroAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/FormVisual.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float ShrinkDelay = 1;
constexpr float ShrinkDuration = 1.5f;
constexpr Vec3 WinRotation{0, 0, 155};
constexpr float WinTurnDuration = 0.5f;

}  // namespace

void HeroAnimator::BeginPlay(CombatMovement2D& Movement) {
    MoveComp = &Movement;
    Revive();
}

void HeroAnimator::AssignAnimator(Engine::Animator* FormAnimator, const FormVisual& FVisual) {
    Animator = FormAnimator;
    // The new animator has been told no velocity yet, so the next Update sends it even if it is
    // the same as before.
    m_ShownVelocity.reset();
    if (Animator) {
        Animator->SetFloat(AttackMFKey, FVisual.AttackSpeedCoeff);
    }
    FormMovingSpeedCoeff = FVisual.MoveSpeedCoeff;
    OnStopCrushingThings();
}

void HeroAnimator::Revive() {
    // Stopped before the scale is restored, or the shrink would carry on from full size.
    m_DeathShrink.Kill();
    GetTransform().SetLocalScale(Vec3(1));
    if (Animator) {
        Animator->SetEnabled(true);
        Animator->SetBool(DeadKey, false);
    }
    OnStopCrushingThings();
}

void HeroAnimator::SetDeath() {
    OnStopCrushingThings();
    if (Animator) {
        Animator->SetBool(DeadKey, true);
    }
    // A look that arrives after death calls this again; a shrink under way keeps its delay and
    // progress.
    if (!m_DeathShrink.IsActive()) {
        m_DeathShrink = Tweens::Scale(GetTransform(), 0.f, ShrinkDuration).SetDelay(ShrinkDelay);
    }
}

void HeroAnimator::SetWin() {
    OnStopCrushingThings();
    if (Animator) {
        Animator->SetTrigger(WinKey);
    }
    Tweens::LocalRotate(GetTransform(), WinRotation, WinTurnDuration);
    Larkspur::TheObjectPool::Get("VFX_Win", GetTransform().GetPosition());
}

// A boosted hero runs with the quick steps of the smallest one.
void HeroAnimator::UpdateAnimationSpeed(int Lvl) {
    if (Animator) {
        // At level 6 without a boost the curve is read at 6; with a factor of 1.5 it is read at 0.
        const float Pace = SpeedByLvlCurve.Evaluate(SpeedMF == 1 ? static_cast<float>(Lvl) : 0);
        Animator->SetFloat(SpeedMFKey, Pace * FormMovingSpeedCoeff);
    }
}

void HeroAnimator::ForceHitAnimation() {
    // The time is noted only when an attack starts, so refused calls do not prolong the wait.
    if (Animator && Time::GameTime() - LastAttackTime > CooldownBetweenAttacks) {
        Animator->SetTrigger(AttackKey);
        LastAttackTime = Time::GameTime();
    }
}

void HeroAnimator::OnStartCrushingThings() {
    if (Animator) {
        SetCrushing();
    }
}

void HeroAnimator::Update() {
    if (!MoveComp || !MoveComp->IsEnabled()) {
        return;
    }
    if (Animator) {
        ShowVelocity(MoveComp->Moving ? 1 : 0);
    }
    if (bCrushing && MoveComp->bObstacleHit) {
        ForceHitAnimation();
    }
    // This is a periodic reset, not the time since the last contact: every 0.5 seconds by default
    // the flag drops, and a lasting contact raises it again.
    if (Time::GameTime() - LastCrushTime > CooldownAfterCrushing) {
        OnStopCrushingThings();
        LastCrushTime = Time::GameTime();
    }
}

// Needs an animator; Update checks for one before it gets here.
void HeroAnimator::SetVelocity(float Velocity) {
    Animator->SetFloat(VelocityKey, Velocity);
    m_ShownVelocity = Velocity;
}

}  // namespace Gorvane
