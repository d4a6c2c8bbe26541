/*
 * Takes the halftime popup from its opening, through the free craft and the ad choices, back to
 * the running match. ShowPanel resets the craft view, and the craft itself starts when the opening
 * animation ends. Accepting the offer withdraws both choices and leads to ContinueButton;
 * declining closes the popup, after an interstitial for players with enough games.
 */
#include "ui/screens/halftime/UIHalftimePanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "meta/craft/UICraftMachine.h"
#include "ui/screens/AdOffer.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float NoThanksDelay = 3.5f;
constexpr float NoThanksGrowDuration = 0.3f;
constexpr int GamesWithoutInterstitial = 2;

void Withdraw(const Button& Offer) {
    // Ends the button's tweens, so that none goes on working on a button out of sight.
    Tweens::Kill(&Offer.GetTransform());
    Offer.GetObject().SetActive(false);
}

}  // namespace

void UIHalftimePanel::ShowPanel() {
    NoThanksButton->GetTransform().SetLocalScale(Vec3(0));
    NoThanksButton->GetObject().SetActive(true);
    ContinueButton->GetObject().SetActive(false);
    m_craftMachine->ResetVisual();
    Show();
    if (!m_isInitialized) {
        m_craftMachine->BeginPlay(*GameMode::I().craftMachine);
        m_isInitialized = true;
    }
    AdOffer::RevealSkipControl(NoThanksButton->GetTransform(), NoThanksDelay, NoThanksGrowDuration);
}

void UIHalftimePanel::Close() {
    // Returns before the match is resumed, or it would run on behind a popup still in motion.
    if (IsAnimating()) {
        return;
    }
    GameMode::PauseGame(false);
    PopupPanel::Close();
}

void UIHalftimePanel::Awake() {
    GetBiggerButton->OnClick.Add(this, &UIHalftimePanel::OnGetBiggerClick);
    ContinueButton->OnClick.Add(this, &UIHalftimePanel::Close);
    NoThanksButton->OnClick.Add(this, &UIHalftimePanel::OnNoThanksClick);
}

void UIHalftimePanel::OnShowFinish() {
    PopupPanel::OnShowFinish();
    m_craftMachine->Craft();
}

void UIHalftimePanel::OnGetBiggerClick() {
    Withdraw(*GetBiggerButton);
    Withdraw(*NoThanksButton);
    AdOffer::ShowRewarded(*this, "rewarded_halftime", [this](bool bRewarded) { OnFinishAds(bRewarded); });
}

void UIHalftimePanel::OnFinishAds(bool bSuccess) {
    if (bSuccess) {
        GameMode::I().DoubleSize();
    }
    // Shown after a failed ad as well, since both other choices have been withdrawn by now.
    ContinueButton->GetObject().SetActive(true);
}

void UIHalftimePanel::OnNoThanksClick() {
    // GamesPlayed of 2 still closes at once; 3 brings the interstitial first.
    if (GameInstance::I().User->Data.GamesPlayed <= GamesWithoutInterstitial) {
        Close();
        return;
    }
    NoThanksButton->bInteractable = false;
    AdOffer::ShowInterstitial(*this, "inter_halftime", [this] { OnInterDismissed(); });
}

void UIHalftimePanel::OnInterDismissed() {
    NoThanksButton->bInteractable = true;
    Close();
}

}  // namespace Gorvane
