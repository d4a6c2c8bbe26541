#pragma once

#include "foundation/core/AManager.h"
#include "ui/framework/IPanel.h"

#include <vector>

namespace Engine {
class Canvas;
}

namespace Larkspur {

// Knows the main canvas and keeps a stack of the panels shown through it, which every scene load closes.
class UIManager final : public AManager<UIManager> {
public:
    static constexpr const char* PopupsContainerTag = "PopupsContainer";

    Engine::Event<IPanel&> PanelStartCloseEvent;
    Engine::Event<IPanel&> PanelFinishCloseEvent;
    Engine::Event<IPanel&> PanelStartShowEvent;

    // Null when the scene has none.
    Engine::Canvas* GetMainCanvas();
    // Looked up after every scene load; null when the scene has no place for popups.
    Engine::Transform* GetPopupsContainer() const { return PopupsContainer; }
    // In the order they were shown; the last is the top panel.
    std::vector<IPanel*> GetPanels() const;

    void ShowPanel(IPanel& P);
    void CloseTopPanel(bool IsByBackButton);
    void CloseAll();

protected:
    bool DontDOnLoad() const override { return true; }
    void Awake() override;

private:
    // A panel is only reached while its object lives.
    struct FShownPanel {
        IPanel* Panel = nullptr;
        Engine::Ref<Engine::Object> Owner;
    };

    void OnPanelClosingStart(IPanel& P);
    void OnPanelClosingFinish(IPanel& P, bool IsDeleteOnClose);
    void OnSceneLoaded();
    void FindPopups();

    std::vector<FShownPanel> Panels;
    Engine::Ref<Engine::Canvas> MCanvas;
    Engine::Ref<Engine::Transform> PopupsContainer;
};

}  // namespace Larkspur
