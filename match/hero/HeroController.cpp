#include "match/hero/HeroController.h"

#include "engine/core/Time.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroAnimator.h"

namespace Gorvane {

using namespace Engine;

void HeroController::BeginPlay(Gorvane::Hero& Controlled) {
    Hero = &Controlled;
    // A new bot's hero has no agent yet, so it keeps taking steps of its own: they are what notices the props.
    MovementComp->InitAI(Controlled.AIAgent);
    Controlled.Hero_OnGrowLevelUpEvent.Add(this, &HeroController::Hero_OnGrowLevelUpEvent);
    Controlled.Hero_OnHeroDead.Add(this, &HeroController::Hero_OnHeroDead);
}

void HeroController::Revive() {
    Hero->bAlive = true;
    if (Hero->HeroAnimator) {
        Hero->HeroAnimator->Revive();
    }
    Hero->Collider2D->SetEnabled(true);
    MovementComp->SetEnabled(true);
    bActive = true;
}

void HeroController::SetPosition(const Vec3& Pos) {
    GetTransform().SetPosition(NavGraph::GetNearest({Pos.x, Pos.y, 0}));
}

void HeroController::Hero_OnHeroDead(Gorvane::Hero& Dead, bool /*bKilledByPlayer*/) {
    Dead.Collider2D->SetEnabled(false);
}

void HeroController::Update() {
    if (bActive && Hero && Hero->bAlive) {
        ControllerUpdate(Time::DeltaTime());
    }
}

void HeroController::OnDestroy() {
    OnDestroyHandler();
}

}  // namespace Gorvane
