#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Gorvane {

class BreakableUI;

// A prop's hit points. It is enabled only while the prop is being drained.
class LifeTimer final : public Engine::Behaviour {
public:
    // The life bar that shows this prop, or null.
    Engine::Ref<Gorvane::BreakableUI> BreakableUI;
    int InitialHP = 0;
    float HPLeft = 0;
    // The hit points drained in a second.
    int HeroAttackPower = 0;
    // The hit points have run out; the argument is InitialHP.
    Engine::Event<int> OnBreakEvent;

    // Fills the hit points.
    void BeginPlay();
    // For the player it also asks the HUD for a life bar, unless one is linked.
    void SetPower(int HeroLevel, bool bIsPlayer);
    void TurnUIOff() { BreakableUI = nullptr; }

protected:
    void Update() override;

private:
    void Drain();
};

}  // namespace Gorvane
