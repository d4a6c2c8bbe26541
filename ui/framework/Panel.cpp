/*
 * Keeps the show and close state that subclasses' animations drive. Show and Close raise a flag
 * and call a start hook; the matching finish hook lowers it, and until then further calls are
 * ignored.
 */
#include "ui/framework/Panel.h"

namespace Larkspur {

void Panel::Show() {
    if (IsAnimating()) {
        return;
    }
    IsShowingAnim = true;
    IsPanelShown = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsAnimating()) {
        return;
    }
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(FCloseStartCallback CloseStartCallback,
                                          FCloseFinishCallback CloseFinishCallback) {
    PanelCloseStartCallback = std::move(CloseStartCallback);
    PanelCloseFinishCallback = std::move(CloseFinishCallback);
}

void Panel::OnShowFinish() {
    IsShowingAnim = false;
}

// The callbacks run as copies: a listener that shows the panel through the manager again replaces them.
void Panel::OnCloseStart() {
    if (const FCloseStartCallback Callback = PanelCloseStartCallback) {
        Callback(*this);
    }
}

void Panel::OnCloseFinish() {
    // The state is reset before the callback, so a listener can show the panel again at once
    // without being ignored.
    IsClosingAnim = false;
    IsPanelShown = false;
    if (const FCloseFinishCallback Callback = PanelCloseFinishCallback) {
        Callback(*this, IsDeleteOnClose());
    }
}

}  // namespace Larkspur
