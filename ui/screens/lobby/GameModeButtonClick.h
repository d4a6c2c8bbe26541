#pragma once

#include "match/modes/EGameMode.h"
#include "ui/framework/UIButtonClick.h"

namespace Gorvane {

// One choice of the lobby's mode popup.
class GameModeButtonClick final : public Larkspur::UIButtonClick {
public:
    EGameMode GM = EGameMode::DESTROY;

protected:
    void OnButtonClick() override;
};

}  // namespace Gorvane
