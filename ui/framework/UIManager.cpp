/*
 * Tracks shown panels in a list whose end is the top of the stack. ShowPanel adds an entry and
 * hands the panel two callbacks; through these the panel reports its closing, which removes the
 * entry and raises the events. Each entry pairs the panel pointer with a reference to its object,
 * and the pointer is used only while that object is alive. A scene load closes and forgets the
 * panels.
 */
#include "ui/framework/UIManager.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "foundation/core/Constants.h"

#include <algorithm>

using namespace Engine;

namespace Larkspur {

Canvas* UIManager::GetMainCanvas() {
    // The reference empties when its canvas is destroyed, so the next call searches again.
    if (!MCanvas) {
        const Object* Tagged = Object::FindWithTag(Constants::Tags::MainCanvas);
        MCanvas = Tagged ? Tagged->GetComponent<Canvas>() : nullptr;
    }
    return MCanvas;
}

// Returns a separate list, so CloseAll can walk it while closing panels remove themselves from
// Panels.
std::vector<IPanel*> UIManager::GetPanels() const {
    std::vector<IPanel*> Live;
    for (const FShownPanel& Each : Panels) {
        if (Each.Owner) {
            Live.push_back(Each.Panel);
        }
    }
    return Live;
}

void UIManager::ShowPanel(IPanel& P) {
    Panels.push_back({&P, &P.GetGameObject()});
    const Ref<UIManager> Self = this;
    // The callbacks are in place before Show, so that even a close made during the opening call is
    // reported.
    P.InitCloseCallbacksInUIManager(
        [Self](IPanel& Closing) {
            if (Self) {
                Self->OnPanelClosingStart(Closing);
            }
        },
        [Self](IPanel& Closed, bool bDeleteOnClose) {
            if (Self) {
                Self->OnPanelClosingFinish(Closed, bDeleteOnClose);
            }
        });
    P.Show();
    PanelStartShowEvent.Raise(P);
}

void UIManager::CloseTopPanel(bool /*IsByBackButton*/) {
    if (const std::vector<IPanel*> Live = GetPanels(); !Live.empty()) {
        Live.back()->Close();
    }
}

void UIManager::CloseAll() {
    for (IPanel* Each : GetPanels()) {
        Each->Close();
    }
}

void UIManager::Awake() {
    AManager::Awake();
    SceneManager::SceneLoaded().Add(this, [this](const std::string&, ELoadSceneMode) { OnSceneLoaded(); });
}

void UIManager::OnPanelClosingStart(IPanel& P) {
    PanelStartCloseEvent.Raise(P);
}

void UIManager::OnPanelClosingFinish(IPanel& P, bool IsDeleteOnClose) {
    // Entries of destroyed panels go first, so the search by address below cannot match one of
    // them.
    std::erase_if(Panels, [](const FShownPanel& Each) { return !Each.Owner; });
    if (const auto Found = std::ranges::find(Panels, &P, &FShownPanel::Panel); Found != Panels.end()) {
        Panels.erase(Found);
    }
    if (IsDeleteOnClose) {
        Object::Destroy(&P.GetGameObject());
    }
    PanelFinishCloseEvent.Raise(P);
}

void UIManager::OnSceneLoaded() {
    CloseAll();
    // A panel that is still animating its close finishes later, finds no entry and still raises
    // PanelFinishCloseEvent.
    Panels.clear();
    FindPopups();
}

void UIManager::FindPopups() {
    if (PopupsContainer) {
        return;
    }
    // The tagged container is preferred, then the main canvas, then a safe area; if none exists
    // the container stays null.
    if (const Object* Tagged = Object::FindWithTag(PopupsContainerTag)) {
        PopupsContainer = &Tagged->GetTransform();
    } else if (const Canvas* Main = GetMainCanvas()) {
        PopupsContainer = &Main->GetTransform();
    } else if (const SafeArea* Area = Object::FindFirstOfType<SafeArea>()) {
        PopupsContainer = &Area->GetTransform();
    }
}

}  // namespace Larkspur
