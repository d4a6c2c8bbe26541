#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class Button;
}

namespace Larkspur {

// Base of the click handlers: while it is enabled, a click of the button on its object calls OnButtonClick.
class UIButtonClick : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> MyButton;

protected:
    void Awake() final { OnAwakeRoutine(); }
    void OnEnable() final { OnEnableRoutine(); }
    void OnDisable() final { OnDisableRoutine(); }

    virtual void OnEnableRoutine() { ToggleClickListener(true); }
    virtual void OnDisableRoutine() { ToggleClickListener(false); }
    virtual void OnAwakeRoutine();
    virtual void OnButtonClick();

    void ToggleClickListener(bool bOn);

private:
    Engine::ScopedConnection m_ClickListener;
};

}  // namespace Larkspur
