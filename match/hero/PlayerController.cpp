/*
 * Turns joystick or keyboard input into movement of the player's hero, and passes its growth and
 * death on to the camera, the combat screen and the game mode.
 */
#include "match/hero/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "foundation/audio/Audio.h"
#include "match/camera/CamFOV.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {

using namespace Engine;

namespace {

// 1 while Preferred is held, else -1 while Opposite is.
float ReadKeys(EKey Preferred, EKey Opposite) {
    if (Input::IsKeyHeld(Preferred)) {
        return 1;
    }
    return Input::IsKeyHeld(Opposite) ? -1 : 0;
}

}  // namespace

Vec2 PlayerController::GetInput() const {
    if (JInput && !IsNearlyZero(JInput->GetDirection())) {
        return JInput->GetDirection();
    }
    // ReadKeys gives 1 for A, so the minus sign makes left -1 and right 1. With A and D both held
    // A wins, and W wins over S. W with D gives (1, 1), which is not normalised here.
    return {-ReadKeys(EKey::A, EKey::D), ReadKeys(EKey::W, EKey::S)};
}

void PlayerController::ControllerUpdate(float /*DeltaTime*/) {
    if (JInput && MovementComp) {
        MovementComp->Move(GetInput());
    }
}

void PlayerController::Hero_OnGrowLevelUpEvent(Gorvane::Hero& Grown) {
    const GameMode* Mode = GameMode::Find();
    if (Mode && Mode->CamFOV) {
        Mode->CamFOV->SetCamFOV(Grown.GetGrowLevel());
    }
    // The camera above follows the level on each event; the message and the sound are kept for a
    // rise.
    if (!Grown.DidGrowLevelRise()) {
        return;
    }
    if (Mode && Mode->CombatUI) {
        Mode->CombatUI->ShowLvlUpForPlayer(Grown.GetGrowLevel());
    }
    Larkspur::Audio::Play("NewLevel");
}

void PlayerController::Hero_OnHeroDead(Gorvane::Hero& Dead, bool bKilledByPlayer) {
    HeroController::Hero_OnHeroDead(Dead, bKilledByPlayer);
    bActive = false;
    MovementComp->SetEnabled(false);
    // Fights go on while the loader covers a match that has been left.
    if (GameMode* Mode = GameMode::Find(); Mode && GameMode::bRunning) {
        Mode->HandleGameOver(false);
    }
}

}  // namespace Gorvane
