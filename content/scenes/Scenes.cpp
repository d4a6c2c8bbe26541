/*
 * Hands the SceneManager one builder function per scene name. The loading scene creates the
 * objects for the game instance, the UI manager, analytics and ads. The three levels share one
 * recipe and differ only in the environment function they pass to it. No level builder makes those
 * service objects, so level code that uses them depends on the loading scene having run first.
 */
#include "content/scenes/Scenes.h"

#include "content/arenas/Arenas.h"
#include "content/audio/AudioContent.h"
#include "content/cameras/Cameras.h"
#include "content/effects/EffectPools.h"
#include "content/modes/ModeTemplates.h"
#include "content/services/ServiceObjects.h"
#include "content/ui/LoadingScreens.h"
#include "content/ui/LobbyScreen.h"
#include "content/ui/UiKit.h"
#include "engine/core/SceneManager.h"
#include "foundation/audio/Audio.h"
#include "foundation/locale/Locale.h"
#include "match/instance/GameInstance.h"
#include "match/instance/GameModeSelector.h"
#include "match/profile/User.h"
#include "services/ads/IntersCounter.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/offline/PlayGapHelper.h"
#include "services/rateus/RateUsCTR_VORKA.h"
#include "ui/framework/UIManager.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

// Everything it refers to shares its object, and so outlives the scene with it.
void BuildGameInstance() {
    Object& Root = Object::Create("GameInstance");
    // The component exists before its fields are filled, so its constructor cannot use them.
    auto& Game = Root.AddComponent<GameInstance>();
    Game.GameModeSelector = &Root.AddComponent<GameModeSelector>();
    Game.Audio = &AddAudio(Root);
    Game.Notifications = &AddNotifications(Root);
    Game.RateUsController = &AddRateUs(Root);
    Game.pgHelper = &AddOfflineAds(Root);
    Game.User = &Root.AddComponent<User>();
    Game.Locale = &Root.AddComponent<Larkspur::Locale>();
}

void BuildLoadingScene() {
    BuildMainCamera();
    BuildLoadingScreen();
    AddConfigs(Object::Create("Configs"));
    BuildGameInstance();
    Object::Create("UIManager").AddComponent<Larkspur::UIManager>();
    BuildAnalytics();
    // BuildAdsManager returns its object so that the counter can sit beside the ad components.
    BuildAdsManager().AddComponent<IntersCounter>();
}

// The match controller, with the player's hero and the HUD, is loaded into the level afterwards.
void RegisterLevel(std::string Name, void (*BuildEnvironment)()) {
    // The lambda keeps a plain function pointer, so an environment builder cannot capture
    // anything; the lambdas in RegisterScenes capture nothing and so convert to it.
    SceneManager::Register(std::move(Name), [BuildEnvironment] {
        BuildMainCamera();
        BuildSceneAudio();
        BuildEffectPools();
        BuildEnvironment();

        Object& MainCanvas = UiKit::AddMainCanvas();
        BuildLobby(MainCanvas);
        // Added after the lobby on the same canvas, so that it lies over it.
        BuildLoader(MainCanvas);
    });
}

}  // namespace

void RegisterScenes() {
    SceneManager::Register(GameInstance::LoadingSceneName, BuildLoadingScene);
    RegisterLevel("City_1", [] { BuildCity(ECity::Suburb); });
    RegisterLevel("City_2", [] { BuildCity(ECity::Downtown); });
    RegisterLevel("Arena", [] { BuildArena(); });
}

}  // namespace Gorvane::Content
