/*
 * Puts a hero's card in one of three states by comparing its index with the last opened skin. With
 * OpenedSkinIdx at 2, cards 0 to 2 are available, card 3 is being unlocked and later ones are
 * locked. ClosedImage doubles as the lock: a click chooses the hero only while that image is
 * inactive. A rewarded ad adds progress, which either moves the numbers on the card or unlocks it.
 */
#include "ui/screens/lobby/UIHeroView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/config/Configs.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"
#include "ui/screens/AdOffer.h"
#include "ui/screens/HeroIcons.h"

using namespace Larkspur;

namespace Gorvane {

void UIHeroView::Init(std::string uid, const FUser& UserData, int Index, FUnlockedCallback OnViewUnlockedCallback) {
    UID = std::move(uid);
    Idx = Index;
    OnViewUnlocked = std::move(OnViewUnlockedCallback);

    if (Idx <= UserData.OpenedSkinIdx) {
        SetAvailable();
    } else if (Idx - 1 == UserData.OpenedSkinIdx) {
        SetOpeningNow(UserData.OpenedSkinPercent);
    } else {
        SetLocked();
    }
    LoadSpriteAsync(GetHeroIconAddress(UID));
}

void UIHeroView::SetOpeningNow(float Percent) {
    // The cover shrinks as progress grows: a Percent of 0.25 leaves 0.75 of it.
    ClosedImage->SetFillAmount(1 - Percent);
    SkinPercentText->GetObject().SetActive(true);
    SkinPercentText->SetText(ExtensionMethods::ToPercent(Percent, true));
    AdButton->GetObject().SetActive(true);
}

void UIHeroView::Awake() {
    MainButton->OnClick.Add(this, &UIHeroView::OnButtonClick);
    AdButton->OnClick.Add(this, &UIHeroView::OnAdButtonClick);
}

void UIHeroView::SetAvailable() {
    ClosedImage->GetObject().SetActive(false);
    SkinPercentText->GetObject().SetActive(false);
    AdButton->GetObject().SetActive(false);
}

void UIHeroView::SetLocked() {
    ClosedImage->SetFillAmount(1);
    AdButton->GetObject().SetActive(false);
}

void UIHeroView::LoadSpriteAsync(const std::string& Address) {
    ExtensionMethods::LoadSpriteAsync(MainImage, Address);
    ExtensionMethods::LoadSpriteAsync(ClosedImage, Address);
}

void UIHeroView::OnButtonClick() {
    if (!ClosedImage->GetObject().IsActiveSelf()) {
        GameInstance::I().ChangeMyHeroVisual(UID, true);
    }
}

void UIHeroView::OnAdButtonClick() {
    AdOffer::ShowRewarded(*this, *AdButton, "lobby_hero_percent", [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UIHeroView::OnFinishAds(bool bSuccess) {
    if (!bSuccess) {
        return;
    }
    GameInstance::AddOpenedSkinPercent(Configs::GetValues().PercentLobby);
    User& Player = *GameInstance::I().User;
    const std::optional<int> HeroesUnlocked = Player.GotNewSkin();
    // No value means that no skin was completed, so only the progress on this card is redrawn.
    if (!HeroesUnlocked) {
        SetOpeningNow(Player.Data.OpenedSkinPercent);
    } else if (*HeroesUnlocked == Idx + 1) {
        // The result is a count while Idx starts at 0, so a count of 4 unlocks card 3.
        // SetAvailable must precede OnButtonClick, which ignores a card whose ClosedImage is still
        // active.
        SetAvailable();
        OnViewUnlocked(Idx);
        OnButtonClick();
    }
}

}  // namespace Gorvane
