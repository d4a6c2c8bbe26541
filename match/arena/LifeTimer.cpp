/*
 * Drains a prop's hit points frame by frame, shows the rest on the life bar if one is linked, and
 * raises the break event when none are left. BeginPlay has to fill the points before the first
 * Update, or the prop breaks at once.
 */
#include "match/arena/LifeTimer.h"

#include "engine/core/Time.h"
#include "match/arena/BreakableUI.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {

void LifeTimer::BeginPlay() {
    HPLeft = static_cast<float>(InitialHP);
}

void LifeTimer::SetPower(int HeroLevel, bool bIsPlayer) {
    HeroAttackPower = HeroLevel;
    if (!bIsPlayer || BreakableUI) {
        return;
    }
    if (const GameMode* Mode = GameMode::Find(); Mode && Mode->CombatUI) {
        BreakableUI = Mode->CombatUI->ShowBreakableUIPanel(*this);
    }
}

void LifeTimer::Update() {
    if (HeroAttackPower >= 1) {
        Drain();
    }
    if (HPLeft > 0) {
        return;
    }
    if (BreakableUI) {
        BreakableUI->Hide();
    }
    OnBreakEvent.Raise(InitialHP);
    // Without this the next frame would raise the event again.
    SetEnabled(false);
}

void LifeTimer::Drain() {
    // A hero at least as strong as the prop breaks it in a single frame; otherwise 10 points
    // against a power of 4 last 2.5 seconds.
    if (HeroAttackPower >= InitialHP) {
        HPLeft = 0;
        return;
    }
    HPLeft -= Engine::Time::DeltaTime() * HeroAttackPower;
    if (BreakableUI) {
        BreakableUI->Set(HPLeft / InitialHP, HeroAttackPower / (2.f * InitialHP));
    }
}

}  // namespace Gorvane
