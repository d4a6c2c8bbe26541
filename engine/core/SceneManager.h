#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Engine {

enum class ELoadSceneMode { Single };

// Scenes by name, and the change from one to the next.
class SceneManager {
public:
    // The builder makes the scene's objects; their Awake and OnEnable run when it has returned.
    static void Register(std::string Name, std::function<void()> Build);

    // At the end of the frame: destroys every object not kept across loads, builds the scene and raises SceneLoaded.
    // The last request of a frame wins. An unknown name is logged and changes nothing.
    static void LoadScene(const std::string& Name);
    // The same; the result is the name of the scene, and the operation fails when it was not loaded.
    static AsyncOperation<std::string> LoadSceneAsync(const std::string& Name);

    // Empty before the first load.
    static const std::string& GetActiveSceneName();
    static Event<const std::string&, ELoadSceneMode>& SceneLoaded();

private:
    friend class Runtime;

    static void ApplyPendingLoad();
    // Apart, so that a frame without a load pays for a test alone.
    [[gnu::noinline]] static void ApplyLoad();
};

}  // namespace Engine
