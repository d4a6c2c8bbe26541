#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Button;
}

namespace Brenvik {

// Makes the button on its object open the privacy options, and hides it where the law asks for none.
class UIUMPSettingsButton final : public Engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Button> m_button;
};

}  // namespace Brenvik
