#pragma once

#include "ui/framework/Panel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Larkspur {

// A popup over a dimmed backdrop. It animates on real time, so it also works over a paused match.
class PopupPanel : public Panel {
public:
    // The content; it takes no touches while an animation runs.
    Engine::Ref<Engine::CanvasGroup> InnerCGroup;
    // What pops up and shrinks away. Without it the opening waits on game time.
    Engine::Ref<Engine::RectTransform> ScalableRect;
    Engine::Ref<Engine::Image> Background;
    Engine::Ref<Engine::Button> CloseButton;
    // Otherwise the closed popup is deactivated and can be shown again.
    bool DeleteOnClose = true;
    float BackgroundAlpha = 0.82f;

    bool IsDeleteOnClose() const override { return DeleteOnClose; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

private:
    void StopTweens();
    void SetContentTouchable(bool bTouchable);
};

}  // namespace Larkspur
