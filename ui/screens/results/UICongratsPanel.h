#pragma once

#include "ui/framework/PopupPanel.h"

#include <string>

namespace Gorvane {

// A popup that holds the controls of a hero unlock and has no behaviour of its own.
class UICongratsPanel final : public Larkspur::PopupPanel {
public:
    Engine::Ref<Engine::Button> AddPercentageButton;
    Engine::Ref<Engine::Button> DontAddPercentageButton;
    Engine::Ref<Engine::Button> SelectUnlockedHeroButton;
    std::string HeroUID;
};

}  // namespace Gorvane
