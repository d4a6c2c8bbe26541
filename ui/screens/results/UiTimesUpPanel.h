#pragma once

#include "ui/framework/PopupPanel.h"

namespace Gorvane {

// Pauses the match when its clock runs out, and offers more time for an ad.
class UiTimesUpPanel final : public Larkspur::PopupPanel {
public:
    // Ends the match.
    Engine::Ref<Engine::Button> NoThanksButton;
    Engine::Ref<Engine::Button> AddTimeButton;

    void Init();
    // Resumes the game, unless the close is ignored.
    void Close() override;

protected:
    void Awake() override;

private:
    void OnAdClick();
    void OnFinishAds(bool bSuccess);
    void OnNoClick();
    void HideNoThanks();
};

}  // namespace Gorvane
