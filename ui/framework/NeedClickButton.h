#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Animator;
}

namespace Larkspur {

class ButtonAnimation;

// An animation that draws attention to a button, and rests while the button gives its press feedback.
class NeedClickButton final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> ButtonAnimator;
    Engine::Ref<Larkspur::ButtonAnimation> ButtonAnimation;
    bool bIsOn = true;

    void TurnOn();
    void TurnOffForever();

    // For the button's EventTrigger.
    void OnButtonDown(const Engine::FPointerEvent& Pointer);
    void OnButtonUp(const Engine::FPointerEvent& Pointer);

private:
    Engine::Routine ResumeAfterRelease();
};

}  // namespace Larkspur
