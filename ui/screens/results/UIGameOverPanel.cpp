/*
 * Takes the player from the end of a match to the restart, one part at a time. OpenPanel stores
 * the reward, which the later parts read for the ranking, the gold and the hero progress. In
 * Arcade, a declined revive or a time-out leads through the ranking and an interstitial to the
 * hero part; in the modes without a ranking it leads straight there. The ad offers share TryShowAd
 * and OnFinishAds, which tells them apart by ShownAdPlacement.
 */
#include "ui/screens/results/UIGameOverPanel.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/config/Configs.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/AdOffer.h"
#include "ui/screens/HeroIcons.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/results/UIWinStatView.h"

#include <algorithm>
#include <array>

using namespace Engine;
using Larkspur::ExtensionMethods;

namespace Gorvane {
namespace {

constexpr int GoldFactorForAd = 3;
constexpr Vec3 GoldPunchStrength{0.2f};
constexpr float GoldPunchDuration = 0.5f;
constexpr int GoldPunchVibrato = 1;
constexpr float GoldPunchElasticity = 1;

constexpr float SkinItemGrowDuration = 0.75f;
constexpr float ProgressDelay = 0.5f;
constexpr float ProgressDuration = 0.5f;
constexpr float UnlockDuration = 0.25f;

User& GetUser() {
    return *GameInstance::I().User;
}

}  // namespace

std::string UIGameOverPanel::ToString(EAdPlacement Placement) {
    // The names stand in the order of the enumerators, so a new placement needs its name at the
    // same position. A value past the end makes at() throw.
    constexpr std::array Names{"none", "revive_bigger", "add_time", "add_hero_percent", "triple_money"};
    return Names.at(static_cast<std::size_t>(Placement));
}

void UIGameOverPanel::Awake() {
    RebornBiggerButton->OnClick.Add(this, &UIGameOverPanel::OnReviveClick);
    DontRebornBiggerButton->OnClick.Add(this, &UIGameOverPanel::OnKilled_NoThanks);
    TripleYourMoneyButton->OnClick.Add(this, &UIGameOverPanel::OnTripleYourMoneyClick);
    // Both buttons leave the ranking in the same way. The first replaces the ad button once
    // PayTripleGold has run, so the handler itself pays nothing.
    TripleYourMoneyButton_Continue->OnClick.Add(this, &UIGameOverPanel::OnGetYourMoneyClick);
    ContinueWithYourMoneyButton->OnClick.Add(this, &UIGameOverPanel::OnGetYourMoneyClick);
    AddPercentageButton->OnClick.Add(this, &UIGameOverPanel::OnGetMoreHeroPercentClick);
    SelectUnlockedHeroButton->OnClick.Add(this, &UIGameOverPanel::OnSelectClick);
    DontAddPercentageButton->OnClick.Add(this, &UIGameOverPanel::OnRestartClick);
}

void UIGameOverPanel::OpenPanel(bool bIsTimeOut, FReward Reward) {
    // A second call would replace CombatReward under the part on display and could open another
    // part over it.
    if (GetObject().IsActiveSelf()) {
        return;
    }
    Show();
    CombatReward = std::move(Reward);
    if (bIsTimeOut) {
        // A time-out skips the revive offer and takes the path of a declined one.
        OnKilled_NoThanks();
    } else {
        ShowWasKilled();
    }
}

void UIGameOverPanel::ShowWasKilled() {
    // Nothing kills the hero in Destroy: a match that ends early there was won.
    if (GameInstance::SelectedGameMode == EGameMode::DESTROY) {
        ShowHeroPart(true);
        return;
    }
    WasKilledPart->SetActive(true);
    // A tween left on the control would keep writing its scale, so it is killed before the scale
    // is set to zero.
    Tweens::Kill(LoseAndRebornBigger_NoThanks);
    LoseAndRebornBigger_NoThanks->SetLocalScale(Vec3(0));
    AdOffer::RevealSkipControl(*LoseAndRebornBigger_NoThanks);
}

void UIGameOverPanel::OnKilled_NoThanks() {
    WasKilledPart->SetActive(false);
    if (GameInstance::SelectedGameMode == EGameMode::ARCADE) {
        GameMode::I().StopGameProcess();
        ShowWinStatePart();
    } else {
        ShowHeroPart(false);
    }
    BrenvikAnalytics::AnalyticsManager::CustomEvent("level_end", {{"result", "killed"}});
}

// Places are counted from the order of the list, not read from the entries, so the list must
// arrive ranked. Three entries fill the existing row and create two more; an empty list leaves the
// existing row as it was.
void UIGameOverPanel::ShowWinStatePart() {
    WinStatesPart->SetActive(true);
    int Place = 0;
    for (const FWinStat& Stat : CombatReward.WinStatsList) {
        UIWinStatView* Row = WinStateView;
        if (++Place > 1) {
            Row = Object::Instantiate(WinStateViewTemplate, WinStateViewsParent).GetComponent<UIWinStatView>();
        }
        Row->Init(Stat, Place);
    }
    GoldAmountText->SetNumber(CombatReward.GoldAmount);
    TripledMoneyOnButtonText->SetNumber(GoldFactorForAd * CombatReward.GoldAmount);
    AdOffer::RevealSkipControl(*TripleReward_NoThanks);
}

void UIGameOverPanel::OnGetYourMoneyClick() {
    WinStatesPart->SetActive(false);
    // The hero part opens from the callback, after the ranking has been hidden.
    AdOffer::ShowInterstitial(*this, "inter_restart", [this] { ShowHeroPart(false); });
}

void UIGameOverPanel::ShowHeroPart(bool bCongratulate) {
    FUser& Profile = GetUser().Data;
    // Profile is a reference, so the old progress is copied before the reward is added. Read
    // later, it would equal the new value and the bar would have nothing to animate.
    const float ProgressBefore = Profile.OpenedSkinPercent;
    HeroUID = GameInstance::I().GetNextHeroUID();
    if (HeroUID) {
        // The reward counts in whole percent and the profile in fractions: 25 is added as 0.25.
        GameInstance::AddOpenedSkinPercent(static_cast<float>(CombatReward.PlayerHeroPercentage) / 100);
        ShowNextHero(ProgressBefore, bCongratulate);
    } else {
        // With no hero left to unlock there is nothing to show, so the screen saves and leaves at
        // once.
        GameInstance::Save();
        OnRestartClick();
    }
    Profile.GamesPlayed = SaturatingAdd(Profile.GamesPlayed, 1);
}

void UIGameOverPanel::ShowNextHero(float ProgressBefore, bool bCongratulate) {
    const std::string Icon = GetHeroIconAddress(*HeroUID);
    ExtensionMethods::LoadSpriteAsync(SkinImage, Icon);
    ExtensionMethods::LoadSpriteAsync(FillImage, Icon);
    // Kept in a field so that PayHeroPercent grants the same amount that the button promises.
    PercentToOpenForAd = Configs::GetSkinPercentForAd();
    HeroPercentForAdText->SetText("+" + ExtensionMethods::ToPercent(PercentToOpenForAd, true));
    AnimateProgress(ProgressBefore, GetUser().Data.OpenedSkinPercent);

    HeroPercentPart->SetActive(true);
    Tweens::Scale(*SkinItemTransform, 1, SkinItemGrowDuration);
    ShowUnlockButtons();
    AdOffer::RevealSkipControl(*Hero_NoThanks);
    CongratsText->GetObject().SetActive(bCongratulate);
}

// The fill is the missing share, so it runs opposite to the progress. Going from 0.3 to 0.5, the
// fill shrinks from 0.7 to 0.5 while the label, computed back from the fill, climbs from 30% to
// 50%. The completion callback writes To itself, so the final label does not depend on the last
// fill value.
void UIGameOverPanel::AnimateProgress(float From, float To) {
    ShowProgressText(From);
    FillImage->SetFillAmount(1 - From);
    Tweens::Fill(*FillImage, std::min(1 - To, 1.f), ProgressDuration)
        .SetDelay(ProgressDelay)
        .OnUpdate([this] { ShowProgressText(1 - FillImage->GetFillAmount()); })
        .OnComplete([this, To] { ShowProgressText(To); });
}

// Progress can add up to more than 1; the clamp makes 1.2 read as 100%.
void UIGameOverPanel::ShowProgressText(float Progress) {
    HeroPercent->SetText(ExtensionMethods::ToPercent(Clamp01(Progress), true));
}

// Exactly one of the two buttons is active: select once the hero is unlocked, otherwise the ad for
// more percent.
void UIGameOverPanel::ShowUnlockButtons() {
    const bool bUnlocked = GetUser().IsNewSkinUnlocked();
    SelectUnlockedHeroButton->GetObject().SetActive(bUnlocked);
    AddPercentageButton->GetObject().SetActive(!bUnlocked);
}

void UIGameOverPanel::TryShowAd(EAdPlacement Placement) {
    // Stored before the ad is requested, because OnFinishAds reads it to choose the payment. If no
    // ad is shown, it goes back to none.
    ShownAdPlacement = Placement;
    const auto OnFinish = [this](bool bSuccess) { OnFinishAds(bSuccess); };
    if (!AdOffer::ShowRewarded(*this, *InnerCGroup, ToString(Placement), OnFinish)) {
        ShownAdPlacement = EAdPlacement::none;
    }
}

void UIGameOverPanel::OnFinishAds(bool bSuccess) {
    // A failed ad pays nothing and leaves the current part open.
    if (!bSuccess) {
        return;
    }
    // There is no branch for add_time: UiTimesUpPanel borrows only its name and grants the time
    // itself.
    if (ShownAdPlacement == EAdPlacement::triple_money) {
        PayTripleGold();
    } else if (ShownAdPlacement == EAdPlacement::add_hero_percent) {
        PayHeroPercent();
    } else if (ShownAdPlacement == EAdPlacement::revive_bigger) {
        GameMode::I().RevivePlayerBigger();
        Close();
    }
}

void UIGameOverPanel::PayTripleGold() {
    TripleYourMoneyButton_Continue->GetObject().SetActive(true);
    TripleYourMoneyButton->GetObject().SetActive(false);
    Tweens::Kill(TripleReward_NoThanks);
    TripleReward_NoThanks->GetObject().SetActive(false);

    GoldAmountText->SetNumber(GoldFactorForAd * CombatReward.GoldAmount);
    Transform& GoldLabel = GoldAmountText->GetTransform();
    Tweens::Kill(&GoldLabel);
    Tweens::PunchScale(GoldLabel, GoldPunchStrength, GoldPunchDuration, GoldPunchVibrato, GoldPunchElasticity)
        .SetEase(EEase::InOutSine);
    // The match has paid its gold once already.
    GetUser().Inv->AddGold((GoldFactorForAd - 1) * CombatReward.GoldAmount);
}

void UIGameOverPanel::PayHeroPercent() {
    GameInstance::AddOpenedSkinPercent(PercentToOpenForAd);
    StopSkipTweens();
    Prefs::SetInt(Configs::SkinPercentAdLevelKey, 0);
    // If the added percent is still not enough, the screen leaves the match at once. Otherwise it
    // stays open so that the player can select the hero or skip.
    if (!GetUser().IsNewSkinUnlocked()) {
        OnRestartClick();
        return;
    }
    ShowUnlockButtons();
    // The skip control may have been stopped before it had grown in.
    Hero_NoThanks->SetLocalScale(Vec3(1));
    Hero_NoThanks->GetObject().SetActive(true);
    DontAddPercentageButton->GetObject().SetActive(true);
    ShowProgressText(1);
    // The tween from AnimateProgress may still be heading for the older progress, so it must stop
    // before the cover is removed completely.
    Tweens::Kill(FillImage);
    Tweens::Fill(*FillImage, 0, UnlockDuration);
}

void UIGameOverPanel::OnSelectClick() {
    GetUser().ValidateNewSkin();
    // HeroUID holds a value here, because ShowUnlockButtons activates the select button only on
    // paths that have a next hero.
    GameInstance::I().ChangeMyHeroVisual(*HeroUID, false);
    GameInstance::Save();
    OnRestartClick();
}

// The common exit for selecting, skipping, an ad that did not complete the unlock, and having no
// hero left.
void UIGameOverPanel::OnRestartClick() {
    GetUser().ValidateNewSkin();
    StopSkipTweens();
    GameMode::I().CombatUI->OnRestartClick();
}

// Stops all three skip controls, so callers need not know which part was on display.
void UIGameOverPanel::StopSkipTweens() {
    Tweens::Kill(LoseAndRebornBigger_NoThanks);
    Tweens::Kill(Hero_NoThanks);
    Tweens::Kill(TripleReward_NoThanks);
}

}  // namespace Gorvane
