#pragma once

#include "ui/framework/Panel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Larkspur {

// A full-screen panel that fades in and out on game time. Closed, it stays active, transparent and untouchable.
class BigPanel : public Panel {
public:
    // Required.
    Engine::Ref<Engine::CanvasGroup> CGroup;
    Engine::Ref<Engine::Image> Background;
    Engine::Ref<Engine::Button> CloseButton;
    // Takes effect only when the panel was shown through the UIManager.
    bool DeleteOnClose = false;

    bool IsDeleteOnClose() const override { return DeleteOnClose; }

protected:
    void Start() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
};

}  // namespace Larkspur
