/*
 * Asks AdsManager at each enabling whether its object may stay active, and hands the button's
 * clicks to it.
 */
#include "services/consent/UIUMPSettingsButton.h"

#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace Brenvik {

void UIUMPSettingsButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    m_button->OnClick.Add(this, &AdsManager::ShowCMPFlow);
}

void UIUMPSettingsButton::OnEnable() {
    GetObject().SetActive(AdsManager::IsGDPR());
}

}  // namespace Brenvik
