/*
 * Shows an amount of gold and merges in payments that arrive while the popup is up. With 50 on
 * show, another 20 makes 70.
 */
#include "ui/screens/lobby/UIIncomePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Gorvane {

void UIIncomePanel::Init(int IncomeAmount) {
    m_incomeAmount = IncomeAmount;
    IncomeText->SetNumber(m_incomeAmount);
}

void UIIncomePanel::AddIncome(int a_addIncome) {
    if (IsClosing()) {
        m_paidWhileClosing = Engine::SaturatingAdd(m_paidWhileClosing, a_addIncome);
    } else {
        Init(Engine::SaturatingAdd(m_incomeAmount, a_addIncome));
    }
}

void UIIncomePanel::Awake() {
    CollectButton->OnClick.Add(this, &UIIncomePanel::OnCollectClick);
}

void UIIncomePanel::OnCloseFinish() {
    PopupPanel::OnCloseFinish();
    if (m_paidWhileClosing > 0) {
        // Emptied as it is read, so that the next close does not announce the same payment again.
        Init(std::exchange(m_paidWhileClosing, 0));
        Show();
    }
}

}  // namespace Gorvane
