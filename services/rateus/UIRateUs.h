#pragma once

#include "engine/core/Event.h"
#include "ui/framework/PopupPanel.h"

#include <functional>

namespace Larkspur {

// The popup that asks the player to rate the game.
class UIRateUs final : public PopupPanel {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Button> YesButton;
    Engine::Ref<Engine::Button> NoButton;

    // Sets or removes the listeners, then shows or closes the popup.
    void Toggle(bool bShow, Callback OnYes = {}, Callback OnNo = {}, Callback OnClose = {});
    // Off removes the listeners that were set last.
    void ToggleListeners(bool bOn, Callback OnYes = {}, Callback OnNo = {}, Callback OnClose = {});

    // A missing button or an empty callback is skipped.
    static Engine::Connection AddClickListener(Engine::Button* Button, Callback Listener);
    static void RemoveClickListener(Engine::Connection& Listener) { Listener.Disconnect(); }

private:
    Engine::Connection CurrentYesCallback;
    Engine::Connection CurrentNoCallback;
    Engine::Connection CurrentCloseCallback;
};

}  // namespace Larkspur
