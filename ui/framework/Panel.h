#pragma once

#include "engine/core/Behaviour.h"
#include "ui/framework/IPanel.h"

namespace Larkspur {

// Base of the panels. It never ends an animation itself: a subclass's OnShowStart must lead to OnShowFinish,
// and its OnCloseStart to OnCloseFinish.
class Panel : public Engine::Behaviour, public IPanel {
public:
    virtual bool IsDeleteOnClose() const { return false; }
    // Both are ignored while an animation runs.
    void Show() override;
    void Close() override;

    Engine::Object& GetGameObject() const final { return GetObject(); }
    bool IsShowing() const final { return IsShowingAnim; }
    bool IsClosing() const final { return IsClosingAnim; }
    // An override of Close tests this before it does anything of its own.
    bool IsAnimating() const { return IsShowingAnim || IsClosingAnim; }
    // From Show until a close has finished.
    bool IsShown() const { return IsPanelShown; }
    bool IsCanCloseByBack() const final { return false; }
    void InitCloseCallbacksInUIManager(FCloseStartCallback CloseStartCallback,
                                       FCloseFinishCallback CloseFinishCallback) final;

protected:
    virtual void OnShowStart() {}
    virtual void OnShowFinish();
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

private:
    FCloseStartCallback PanelCloseStartCallback;
    FCloseFinishCallback PanelCloseFinishCallback;
    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    bool IsPanelShown = false;
};

}  // namespace Larkspur
