#pragma once

#include "ui/framework/Panel.h"

#include <string>

namespace Engine {
class RichText;
}

namespace Larkspur {

class UIShowHideElement;

// A toast: a short message that comes in and goes away by itself, on real time.
class UIPopupMessage final : public Panel {
public:
    Engine::Ref<Engine::RichText> Description;
    Engine::Ref<UIShowHideElement> SHE;

    using Panel::Show;
    // Shows the localised text of the id; a toast that is still visible starts over.
    void Show(const std::string& sid);
    void Hide();

private:
    Engine::Routine RunHideCountdown(float Delay);

    Engine::RoutineHandle HideDelayCroutineHandle;
};

}  // namespace Larkspur
