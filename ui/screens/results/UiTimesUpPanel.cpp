/*
 * Holds the match paused while the player chooses between an ad for 30 more seconds and ending it.
 * Both choices go through Close, which resumes the game. A failed ad leaves the panel open and
 * brings the refusal button back.
 */
#include "ui/screens/results/UiTimesUpPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "match/modes/GameMode.h"
#include "ui/screens/AdOffer.h"
#include "ui/screens/results/UIGameOverPanel.h"

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float ExtraSeconds = 30;

}  // namespace

void UiTimesUpPanel::Awake() {
    AddTimeButton->OnClick.Add(this, &UiTimesUpPanel::OnAdClick);
    NoThanksButton->OnClick.Add(this, &UiTimesUpPanel::OnNoClick);
}

void UiTimesUpPanel::Init() {
    HideNoThanks();
    GameMode::PauseGame(true);
    Show();
    AdOffer::RevealSkipControl(NoThanksButton->GetTransform());
}

void UiTimesUpPanel::Close() {
    // A call during an animation is dropped before the pause is lifted, so the game stays paused
    // with the panel.
    if (IsAnimating()) {
        return;
    }
    GameMode::PauseGame(false);
    PopupPanel::Close();
}

void UiTimesUpPanel::OnAdClick() {
    HideNoThanks();
    // HideNoThanks may have stopped the reveal halfway. Full scale is set now so that the button
    // has its proper size if a failed ad shows it again.
    NoThanksButton->GetTransform().SetLocalScale(Vec3(1));
    AdOffer::ShowRewarded(*this, *InnerCGroup, UIGameOverPanel::ToString(UIGameOverPanel::EAdPlacement::add_time),
                          [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UiTimesUpPanel::OnFinishAds(bool bSuccess) {
    if (!bSuccess) {
        NoThanksButton->GetObject().SetActive(true);
        return;
    }
    GameMode::I().AddExtraTime(ExtraSeconds, true);
    Close();
}

void UiTimesUpPanel::OnNoClick() {
    Close();
    GameMode::I().GameOverOnTimeOut();
}

void UiTimesUpPanel::HideNoThanks() {
    Tweens::Kill(&NoThanksButton->GetTransform());
    NoThanksButton->GetObject().SetActive(false);
}

}  // namespace Gorvane
