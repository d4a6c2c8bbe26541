#pragma once

#include "ui/framework/PopupPanel.h"

namespace Engine {
class Button;
}

namespace Velmora {
class UICraftMachine;
}

namespace Gorvane {

// The halftime popup over the paused match: one free craft, and the offer to get bigger for an ad.
class UIHalftimePanel final : public Larkspur::PopupPanel {
public:
    void ShowPanel();
    // Resumes the match, unless the close is ignored.
    void Close() override;

    Engine::Ref<Engine::Button> GetBiggerButton;
    Engine::Ref<Engine::Button> ContinueButton;
    Engine::Ref<Engine::Button> NoThanksButton;
    Engine::Ref<Velmora::UICraftMachine> m_craftMachine;

protected:
    void Awake() override;
    void OnShowFinish() override;

private:
    void OnGetBiggerClick();
    void OnFinishAds(bool bSuccess);
    void OnNoThanksClick();
    void OnInterDismissed();

    // The view has been bound to the match's craft machine.
    bool m_isInitialized = false;
};

}  // namespace Gorvane
