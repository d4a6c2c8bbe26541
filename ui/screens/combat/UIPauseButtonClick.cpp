/*
 * Passes a click on a pause popup button to the match's combat HUD, as bExitGame directs.
 */
#include "ui/screens/combat/UIPauseButtonClick.h"

#include "match/modes/GameMode.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {

void UIPauseButtonClick::OnButtonClick() {
    UICombat& Hud = *GameMode::I().CombatUI;
    if (bExitGame) {
        Hud.OnRestartClick();
    } else {
        Hud.OnContinuePlaying();
    }
}

}  // namespace Gorvane
