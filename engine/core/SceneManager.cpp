/*
 * Keeps scene builders by name and changes scenes in two stages: a request only fills the single
 * pending slot, and the frame loop later empties it, tears down the old scene and builds the new
 * one. The state lives in a service, so it ends with the run.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <map>

namespace Engine {
namespace {

struct FPendingLoad {
    std::string Name;
    AsyncOperation<std::string> Operation;
};

struct FScenes final : Service {
    std::map<std::string, std::function<void()>> Builders;
    std::string ActiveName;
    std::optional<FPendingLoad> Pending;
    Event<const std::string&, ELoadSceneMode> EventLoaded;
};

FScenes& Scenes() {
    return Services::Get<FScenes>();
}

}  // namespace

void SceneManager::Register(std::string Name, std::function<void()> Build) {
    Scenes().Builders[std::move(Name)] = std::move(Build);
}

void SceneManager::LoadScene(const std::string& Name) {
    LoadSceneAsync(Name);
}

AsyncOperation<std::string> SceneManager::LoadSceneAsync(const std::string& Name) {
    const AsyncOperation<std::string> Operation;
    if (!Scenes().Builders.contains(Name)) {
        Log::Error("Unknown scene '" + Name + "'");
        Operation.Complete(std::nullopt);
    } else if (const auto Replaced = std::exchange(Scenes().Pending, FPendingLoad{Name, Operation})) {
        Replaced->Operation.Complete(std::nullopt);
    }
    return Operation;
}

const std::string& SceneManager::GetActiveSceneName() {
    return Scenes().ActiveName;
}

Event<const std::string&, ELoadSceneMode>& SceneManager::SceneLoaded() {
    return Scenes().EventLoaded;
}

void SceneManager::ApplyPendingLoad() {
    if (Scenes().Pending) {
        ApplyLoad();
    }
}

void SceneManager::ApplyLoad() {
    FScenes& State = Scenes();
    // Emptied first, so that a load requested by a hook, the builder or a listener stays pending
    // for a later frame.
    const FPendingLoad Load = *std::exchange(State.Pending, std::nullopt);
    World::Get().DestroyScene(false);
    // Name and level clocks are set before the build, so the builder sees the new scene's name and
    // a time since load of 0.
    State.ActiveName = Load.Name;
    Time::s_State.LevelGameTime = Time::GameTime();
    Time::s_State.LevelUnscaledTime = Time::UnscaledTime();
    World::Get().Build(State.Builders.at(Load.Name));
    Load.Operation.Complete(Load.Name);
    State.EventLoaded.Raise(Load.Name, ELoadSceneMode::Single);
}

}  // namespace Engine
