/*
 * Offers a craft in exchange for a rewarded ad. A click disables the button until OnADRewardResult
 * brings the answer, which keeps a second click from asking for another ad meanwhile.
 */
#include "meta/craft/UICraftMachineCraftButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/util/ExtensionMethods.h"
#include "meta/craft/UICraftMachine.h"
#include "ui/screens/AdOffer.h"

namespace Velmora {

void UICraftMachineCraftButton::SetState(EState a_newState) {
    m_currentState = a_newState == EState::PAY ? EState::AD : a_newState;
    MyButton->bEnabled = m_currentState != EState::DISABLED;
    m_buttonImage->Color = Larkspur::ExtensionMethods::GetSafe(m_stateColors, static_cast<int>(m_currentState));
    m_adGO->SetActive(m_currentState == EState::AD);
}

void UICraftMachineCraftButton::OnADRewardResult(bool a_result) {
    // Enabled again with or without a reward, so the player can retry after an ad that gave none.
    MyButton->bEnabled = true;
    if (a_result) {
        m_uiCraftMachine->Craft();
    }
}

void UICraftMachineCraftButton::OnEnableRoutine() {
    UIButtonClick::OnEnableRoutine();
    m_buttonImage = MyButton->GetComponent<Engine::Image>();
    // Comes after the image is fetched, because SetState colours it.
    SetState(EState::AD);
}

void UICraftMachineCraftButton::OnButtonClick() {
    MyButton->bEnabled = false;
    Gorvane::AdOffer::ShowRewarded(*this, "craft", [this](bool bRewarded) { OnADRewardResult(bRewarded); });
}

}  // namespace Velmora
