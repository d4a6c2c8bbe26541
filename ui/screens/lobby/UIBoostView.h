#pragma once

#include "engine/core/Behaviour.h"
#include "match/profile/FUnitData.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Gorvane {

// One lobby upgrade: sold for gold while the player can afford it, and offered for an ad otherwise.
class UIBoostView final : public Engine::Behaviour {
public:
    ELobbyBoostType Type = ELobbyBoostType::SPEED;
    // The two faces; exactly one is active.
    Engine::Ref<Engine::Object> AdView;
    Engine::Ref<Engine::Object> CostView;
    Engine::Ref<Engine::Text> LvlText;
    Engine::Ref<Engine::Text> SoftAmountText;
    Engine::Ref<Engine::CanvasGroup> CGroup;
    Engine::Ref<Engine::Button> MainButton;

    void Init() { UpdateButton(); }

protected:
    void Awake() override;

private:
    void UpdateButton();
    void SetupAd(bool bActive);
    void OnBoostClick();
    void TryShowAd();
    void OnFinishAds(bool Success);
    void OnAdDismissed();
    void RaiseLevel();

    // The price as of the last refresh.
    int Cost = 0;
};

}  // namespace Gorvane
