#pragma once

#include "foundation/items/Item.h"
#include "ui/framework/UIButtonClick.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Velmora {

class UICraftMachine;

// Buys one more craft with a rewarded ad.
class UICraftMachineCraftButton final : public Larkspur::UIButtonClick {
public:
    enum class EState { DISABLED = 0, PAY = 1, AD = 2 };

    // Crafts cannot be paid for: the player holds nothing to pay with, and PAY is taken as AD.
    static bool DoesPlayerHaveCraftCost() { return false; }
    static const Larkspur::Item* GetPlayerTrashAmount() { return nullptr; }
    void SetState(EState a_newState);
    EState GetState() const { return m_currentState; }
    void OnADRewardResult(bool a_result);

    Engine::Ref<UICraftMachine> m_uiCraftMachine;
    // The ad icon.
    Engine::Ref<Engine::Object> m_adGO;
    // By the state's value.
    std::vector<Engine::Color> m_stateColors;

protected:
    void OnEnableRoutine() override;
    void OnButtonClick() override;

private:
    EState m_currentState = EState::DISABLED;
    Engine::Ref<Engine::Image> m_buttonImage;
};

}  // namespace Velmora
