/*
 * Shows a falling number while the bar fills, then pauses the match and opens the halftime panel.
 * It does so only outside the lobby and while the match reports time for a break.
 */
#include "ui/screens/halftime/UIHalftimePopup.h"

#include "engine/ui/Text.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {

using namespace Engine;

namespace {
constexpr int FirstCount = 3;
}

void UIHalftimePopup::OnSliderStart() {
    if (GetObject().IsActiveInHierarchy()) {
        StartRoutine(CountDown());
    }
}

void UIHalftimePopup::OnSliderFinish() {
    const GameMode* Mode = GameMode::Find();
    if (!GameInstance::bLobbyState && Mode && Mode->HaveTimeForInter()) {
        GameMode::PauseGame(true);
        Mode->CombatUI->ShowHalftimePanel();
    }
}

// Ends when the object is deactivated.
Routine UIHalftimePopup::CountDown() {
    // A bar of three seconds shows 3, 2 and 1; a longer one would go on to 0.
    for (int Count = FirstCount;; --Count) {
        m_timerText->SetNumber(Count);
        co_await WaitForSeconds(1);
    }
}

}  // namespace Gorvane
