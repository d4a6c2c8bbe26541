#pragma once

#include "ui/framework/UIButtonClick.h"

namespace Gorvane {

// A button of the pause popup.
class UIPauseButtonClick final : public Larkspur::UIButtonClick {
public:
    // Leaves the match instead of resuming it.
    bool bExitGame = false;

protected:
    void OnButtonClick() override;
};

}  // namespace Gorvane
