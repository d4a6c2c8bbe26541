#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "match/modes/EGameMode.h"

#include <string>

namespace Gorvane {

class GameMode;

// Loads a level scene's configuration and the match controller of the selected mode.
class GameModeSelector final : public Engine::Component {
public:
    // The controller loaded last; null once its scene is gone.
    Engine::Ref<Gorvane::GameMode> GameMode;

    static std::string GetTemplateName(EGameMode Mode);
    static std::string GetAddress(EGameMode Mode);

    Engine::Task<> Load();
    Engine::Task<> LoadGameMode(EGameMode SelectedMode);
};

}  // namespace Gorvane
