/*
 * Picks a prefab by the mode's name and instantiates it as the match controller. Load waits for
 * the configs first and the prefab second, then hands over with OnLoaded; a failed load is logged
 * and leaves GameMode as it was.
 */
#include "match/instance/GameModeSelector.h"

#include "engine/assets/AssetLoader.h"
#include "match/config/Configs.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"

namespace Gorvane {

using namespace Engine;

std::string GameModeSelector::GetTemplateName(EGameMode Mode) {
    switch (Mode) {
        case EGameMode::ARCADE:
            return "BP_Combat_Arcade";
        case EGameMode::ARENA:
            return "BP_Combat_Arena";
        default:
            // Covers DESTROY and also a number that is no member, so an address results either
            // way.
            return "BP_Combat_Destroy";
    }
}

std::string GameModeSelector::GetAddress(EGameMode Mode) {
    return "GameModes/" + GetTemplateName(Mode) + ".prefab";
}

Task<> GameModeSelector::Load() {
    if (!Configs::Exist()) {
        co_await Configs::Load();
    }
    co_await LoadGameMode(GameInstance::SelectedGameMode);
    if (GameMode) {
        GameMode->OnLoaded();
    }
}

Task<> GameModeSelector::LoadGameMode(EGameMode SelectedMode) {
    const AsyncOperation<Ref<Object>> Loading = AssetLoader::InstantiateAsync(GetAddress(SelectedMode));
    const std::optional<Ref<Object>> Loaded = co_await Loading;
    if (Loaded && *Loaded) {
        // The plain name means the member here, so the type has to be qualified.
        GameMode = (*Loaded)->GetComponent<Gorvane::GameMode>();
    } else {
        Log::Error("Unable to load Game Mode: " + GetTemplateName(SelectedMode));
    }
}

}  // namespace Gorvane
