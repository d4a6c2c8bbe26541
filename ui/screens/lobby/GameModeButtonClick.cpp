/*
 * Hands the mode set on this button to the lobby when clicked.
 */
#include "ui/screens/lobby/GameModeButtonClick.h"

#include "match/instance/GameInstance.h"
#include "ui/screens/lobby/UILobby.h"

namespace Gorvane {

void GameModeButtonClick::OnButtonClick() {
    GameInstance::I().UILobby->ChangeGameMode(GM);
}

}  // namespace Gorvane
