#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <queue>
#include <string>

namespace Larkspur {

class Panel;
class UIPopupMessage;

// Makes toasts on demand, and reuses the oldest once it has three.
class UIPopUps final : public Engine::Behaviour {
public:
    using FSpawnCallback = std::function<void(Panel*)>;

    // The address of a template whose root carries a UIPopupMessage.
    std::string InfoPanelRef;

    void ShowInfoPanel(const std::string& SidText);
    // Instantiates the template under this object. The callback runs on a later frame, and only if an object came.
    void Spawn(const std::string& Address, FSpawnCallback Callback);

private:
    Engine::Task<> RunSpawn(std::string Address, FSpawnCallback Callback);
    void Present(UIPopupMessage& Toast, const std::string& SidText);

    // Oldest first.
    std::queue<Engine::Ref<UIPopupMessage>> InfoPanels;
};

}  // namespace Larkspur
