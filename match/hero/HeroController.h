#pragma once

#include "engine/core/Behaviour.h"

namespace Gorvane {

class CombatMovement2D;
class Hero;

// Base of whatever drives a hero, the player's input or a bot's decisions. It sits on the hero's object.
class HeroController : public Engine::Behaviour {
public:
    Engine::Ref<Gorvane::Hero> Hero;
    Engine::Ref<CombatMovement2D> MovementComp;
    // False until the first Revive.
    bool bActive = false;

    virtual void BeginPlay(Gorvane::Hero& Controlled);
    virtual void EndPlay() {}
    virtual void Revive();
    // Puts the hero on the point of the navigation graph nearest to Pos.
    virtual void SetPosition(const Engine::Vec3& Pos);

protected:
    virtual void OnDestroyHandler() {}
    // Every frame while the controller is active and its hero alive.
    virtual void ControllerUpdate(float /*DeltaTime*/) {}
    virtual void Hero_OnGrowLevelUpEvent(Gorvane::Hero& /*Grown*/) {}
    virtual void Hero_OnHeroDead(Gorvane::Hero& Dead, bool bKilledByPlayer);

    void Update() override;
    void OnDestroy() override;
};

}  // namespace Gorvane
