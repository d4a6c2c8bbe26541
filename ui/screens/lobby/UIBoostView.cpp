/*
 * Sells a boost level for soft currency or for a rewarded ad. UpdateButton reads the level, prices
 * it and picks the face by the player's balance, and a click then follows the face on show. Both
 * routes raise the level through RaiseLevel and refresh afterwards, which sets the next price.
 */
#include "ui/screens/lobby/UIBoostView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/audio/Audio.h"
#include "foundation/locale/Locale.h"
#include "match/config/Configs.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"
#include "ui/screens/AdOffer.h"

using namespace Larkspur;

namespace Gorvane {
namespace {

int GetLevel(const FUnitData& Unit, ELobbyBoostType Type) {
    switch (Type) {
        case ELobbyBoostType::SPEED:
            return Unit.SpeedLvl;
        case ELobbyBoostType::POWER:
            return Unit.PowerLvl;
        case ELobbyBoostType::INCOME:
            return Unit.IncomeLvl;
    }
    return 0;
}

}  // namespace

void UIBoostView::Awake() {
    MainButton->OnClick.Add(this, &UIBoostView::OnBoostClick);
}

void UIBoostView::UpdateButton() {
    const User& Player = *GameInstance::I().User;
    const int Level = GetLevel(Player.Data.UnitData, Type);
    Cost = Configs::GetBoostCost(Level);
    LvlText->SetText(Locale::GetText("SID_LVL") + std::to_string(Level));

    // A balance equal to the price still buys.
    const bool bAffordable = Cost <= Player.Inv->GetSoftAmount();
    if (bAffordable) {
        SoftAmountText->SetNumber(Cost);
    }
    SetupAd(!bAffordable);
}

void UIBoostView::SetupAd(bool bActive) {
    AdView->SetActive(bActive);
    CostView->SetActive(!bActive);
}

void UIBoostView::OnBoostClick() {
    if (AdView->IsActiveSelf()) {
        TryShowAd();
        return;
    }
    // PayItem decides, because Cost and the face date from the last refresh. When it refuses, no
    // level is given, and the refresh below picks the face again from the current balance.
    if (GameInstance::I().User->Inv->PayItem(Cost)) {
        RaiseLevel();
    }
    UpdateButton();
}

void UIBoostView::TryShowAd() {
    // Blocks further clicks while the ad runs. OnFinishAds has to reach OnAdDismissed on success
    // and failure alike, or the group would stay locked.
    CGroup->bInteractable = false;
    AdOffer::ShowRewarded(*this, "lobby_boost", [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UIBoostView::OnFinishAds(bool Success) {
    if (Success) {
        RaiseLevel();
        UpdateButton();
    }
    OnAdDismissed();
}

void UIBoostView::OnAdDismissed() {
    CGroup->bInteractable = true;
}

void UIBoostView::RaiseLevel() {
    GameInstance::I().User->Increase(Type);
    Audio::Play("BoostBought");
}

}  // namespace Gorvane
