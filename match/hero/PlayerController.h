#pragma once

#include "match/hero/HeroController.h"

namespace Engine {
class Joystick;
}

namespace Gorvane {

// Steers the player's hero and tells the match when it grows or dies.
class PlayerController final : public HeroController {
public:
    // Without it the controller takes no input, the keyboard's included.
    Engine::Ref<Engine::Joystick> JInput;

    // The joystick's direction, or the keyboard's while the stick is at rest.
    Engine::Vec2 GetInput() const;

protected:
    void ControllerUpdate(float DeltaTime) override;
    void Hero_OnGrowLevelUpEvent(Gorvane::Hero& Grown) override;
    void Hero_OnHeroDead(Gorvane::Hero& Dead, bool bKilledByPlayer) override;
};

}  // namespace Gorvane
