#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Button;
}

namespace Larkspur {

// Plays the click sound for the button on its object.
class ButtonClickSound final : public Engine::Behaviour {
protected:
    void Start() override;

private:
    void OnBtnClick();

    Engine::Ref<Engine::Button> Button;
};

}  // namespace Larkspur
