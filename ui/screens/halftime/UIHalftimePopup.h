#pragma once

#include "ui/screens/halftime/BreakBar.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// The HUD's 3-2-1 warning. At its end the match pauses for the halftime popup, if there is still time for one.
class UIHalftimePopup final : public BreakBar {
public:
    Engine::Ref<Engine::Text> m_timerText;

private:
    void OnSliderStart() override;
    void OnSliderFinish() override;
    Engine::Routine CountDown();
};

}  // namespace Gorvane
