#pragma once

#include "ui/framework/PopupPanel.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// A popup that tells of gold the player has been paid already; collecting only closes it.
class UIIncomePanel final : public Larkspur::PopupPanel {
public:
    Engine::Ref<Engine::Text> IncomeText;
    Engine::Ref<Engine::Button> CollectButton;

    void Init(int IncomeAmount);
    // A popup that is already closing opens again afterwards, with the new payment alone.
    void AddIncome(int a_addIncome);

protected:
    void Awake() override;
    void OnCloseFinish() override;

private:
    void OnCollectClick() { Close(); }

    int m_incomeAmount = 0;
    int m_paidWhileClosing = 0;
};

}  // namespace Gorvane
