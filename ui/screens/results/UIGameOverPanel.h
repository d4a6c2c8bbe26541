#pragma once

#include "engine/core/Template.h"
#include "match/modes/FReward.h"
#include "ui/framework/PopupPanel.h"

#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Gorvane {

class UIWinStatView;

// The results screen. It leads through up to three parts: the revive offer after a death, the Arcade ranking with
// its gold, and the progress towards the next hero. Every path but a revive ends by leaving the match.
class UIGameOverPanel final : public Larkspur::PopupPanel {
public:
    // Each name is the placement of a rewarded ad.
    enum class EAdPlacement { none, revive_bigger, add_time, add_hero_percent, triple_money };
    static std::string ToString(EAdPlacement Placement);

    // The revive offer.
    Engine::Ref<Engine::Object> WasKilledPart;
    Engine::Ref<Engine::Button> RebornBiggerButton;
    Engine::Ref<Engine::Button> DontRebornBiggerButton;
    Engine::Ref<Engine::Transform> LoseAndRebornBigger_NoThanks;

    // The ranking.
    Engine::Ref<Engine::Object> WinStatesPart;
    // The first row; the others are made from WinStateViewTemplate.
    Engine::Ref<UIWinStatView> WinStateView;
    Engine::Template WinStateViewTemplate;
    Engine::Ref<Engine::Transform> WinStateViewsParent;
    Engine::Ref<Engine::Text> GoldAmountText;
    Engine::Ref<Engine::Button> TripleYourMoneyButton;
    Engine::Ref<Engine::Text> TripledMoneyOnButtonText;
    Engine::Ref<Engine::Button> TripleYourMoneyButton_Continue;
    Engine::Ref<Engine::Button> ContinueWithYourMoneyButton;
    Engine::Ref<Engine::Transform> TripleReward_NoThanks;

    // The next hero.
    Engine::Ref<Engine::Object> HeroPercentPart;
    Engine::Ref<Engine::Text> CongratsText;
    Engine::Ref<Engine::Transform> SkinItemTransform;
    Engine::Ref<Engine::Image> SkinImage;
    // Covers the share of the icon that is still missing.
    Engine::Ref<Engine::Image> FillImage;
    Engine::Ref<Engine::Text> HeroPercent;
    Engine::Ref<Engine::Button> AddPercentageButton;
    Engine::Ref<Engine::Text> HeroPercentForAdText;
    Engine::Ref<Engine::Button> SelectUnlockedHeroButton;
    Engine::Ref<Engine::Button> DontAddPercentageButton;
    Engine::Ref<Engine::Transform> Hero_NoThanks;

    // Ignored while the screen is open.
    void OpenPanel(bool bIsTimeOut, FReward Reward);

protected:
    void Awake() override;

private:
    void ShowWasKilled();
    void OnKilled_NoThanks();

    void ShowWinStatePart();
    void OnGetYourMoneyClick();

    void ShowHeroPart(bool bCongratulate);
    void ShowNextHero(float ProgressBefore, bool bCongratulate);
    void AnimateProgress(float From, float To);
    void ShowProgressText(float Progress);
    void ShowUnlockButtons();

    void OnReviveClick() { TryShowAd(EAdPlacement::revive_bigger); }
    void OnTripleYourMoneyClick() { TryShowAd(EAdPlacement::triple_money); }
    void OnGetMoreHeroPercentClick() { TryShowAd(EAdPlacement::add_hero_percent); }
    void TryShowAd(EAdPlacement Placement);
    void OnFinishAds(bool bSuccess);
    void PayTripleGold();
    void PayHeroPercent();

    void OnSelectClick();
    void OnRestartClick();
    void StopSkipTweens();

    FReward CombatReward;
    // The hero being unlocked; none when all are.
    std::optional<std::string> HeroUID;
    float PercentToOpenForAd = 0;
    EAdPlacement ShownAdPlacement = EAdPlacement::none;
};

}  // namespace Gorvane
