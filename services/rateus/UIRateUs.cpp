/*
 * Opens and closes the rating popup together with its click listeners. Toggle sets the listeners
 * before it shows the popup and removes them before it closes it.
 */
#include "services/rateus/UIRateUs.h"

#include "engine/ui/Button.h"

namespace Larkspur {

void UIRateUs::Toggle(bool bShow, Callback OnYes, Callback OnNo, Callback OnClose) {
    ToggleListeners(bShow, std::move(OnYes), std::move(OnNo), std::move(OnClose));
    if (bShow) {
        Show();
    } else {
        Close();
    }
}

void UIRateUs::ToggleListeners(bool bOn, Callback OnYes, Callback OnNo, Callback OnClose) {
    // The old listeners go first even when turning on, so showing the popup twice does not leave
    // two sets on the buttons.
    RemoveClickListener(CurrentYesCallback);
    RemoveClickListener(CurrentNoCallback);
    RemoveClickListener(CurrentCloseCallback);
    if (bOn) {
        CurrentYesCallback = AddClickListener(YesButton, std::move(OnYes));
        CurrentNoCallback = AddClickListener(NoButton, std::move(OnNo));
        CurrentCloseCallback = AddClickListener(CloseButton, std::move(OnClose));
    }
}

Engine::Connection UIRateUs::AddClickListener(Engine::Button* Button, Callback Listener) {
    return Button && Listener ? Button->OnClick.Add(std::move(Listener)) : Engine::Connection();
}

}  // namespace Larkspur
