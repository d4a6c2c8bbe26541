#include "ui/screens/lobby/UIIncomePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Gorvane {

void UIIncomePanel::Init(int IncomeAmount) {
    m_incomeAmount = IncomeAmount;
    IncomeText->SetNumber(m_incomeAmount);
}

void UIIncomePanel::AddIncome(int a_addIncome) {
    Init(Engine::SaturatingAdd(m_incomeAmount, a_addIncome));
}

void UIIncomePanel::Awake() {
    CollectButton->OnClick.Add(this, &UIIncomePanel::OnCollectClick);
}

}  // namespace Gorvane
