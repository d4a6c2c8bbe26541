#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "match/modes/EGameMode.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Larkspur {
class DragRotateTag;
class PopupPanel;
class UIPopUps;
class UIPopupMessage;
struct Item;
}  // namespace Larkspur

namespace Gorvane {

class AdsBreakPanel;
class SettingsPanel;
class UIBoostView;
class UIHeroesChooser;
class UIIncomePanel;

// The screen between matches, drawn over the arena, with the popups and toasts that the game opens on it.
// Starting a match deactivates it until the next level scene.
class UILobby final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<UIBoostView>> BoostViews;
    Engine::Ref<Engine::Text> UserMoneyText;
    Engine::Ref<Engine::Text> BestText;
    Engine::Ref<Engine::Button> PlayButton;
    Engine::Ref<Engine::Button> GetBiggerButton;
    Engine::Ref<Engine::Button> SettingsButton;
    Engine::Ref<Engine::Button> ModeButton;
    Engine::Ref<Engine::Text> GameModeText;
    // Two per mode, in the order of the modes' values: the inner image's, then the outer image's.
    std::vector<Engine::Color> GameModeColors;
    Engine::Ref<Engine::Image> GameMode_InnerImage;
    Engine::Ref<Engine::Image> GameMode_OuterImage;
    Engine::Ref<Engine::Image> GameMode_Icon;
    // Indexed by the mode's value.
    std::vector<Engine::Sprite> GameMode_Sprites;
    Engine::Ref<Larkspur::PopupPanel> ChangeGMPanel;
    Engine::Ref<UIIncomePanel> IncomePanel;
    Engine::Ref<UIIncomePanel> m_playgapOnlinePanel;
    Engine::Ref<Gorvane::UIHeroesChooser> UIHeroesChooser;
    Engine::Ref<Gorvane::SettingsPanel> SettingsPanel;
    Engine::Ref<AdsBreakPanel> m_adsBreakPanel;
    Engine::Ref<Engine::Text> LeagueNumText;
    Engine::Ref<Engine::Slider> LeagueSlider;
    Engine::Ref<Larkspur::DragRotateTag> DragRotateTag;
    Engine::Ref<Engine::Transform> PanelsTransform;
    Engine::Ref<Larkspur::UIPopUps> UIPopUps;
    // Carries a UIResView.
    Engine::Ref<Larkspur::UIPopupMessage> interIncomePopup;

    // Fills the screen from the profile, once per scene, and ends a frame later.
    Engine::Routine Init();

    // These three only show gold that the caller has credited.
    void ShowIncomePanel(int OfflineIncome);
    void ShowPlayGapOnlineReward(int a_income);
    void ShowInterIncomePopUp(int a_soft);

    void ShowInfoPanel(const std::string& InSID);
    void ShowInterSoonPanel(float a_duration);
    void ChangeGameMode(EGameMode NewGM);

protected:
    void Awake() override;

private:
    void ShowGoldAndUpgrades();
    void ShowGameMode();
    void ShowLeague();
    void LetPlayerTurnHero();
    void StartMatch(bool bBigger);

    void OnPlayButtonClick();
    void OnGetBiggerButtonClick();
    void OnFinishAds(bool bSuccess);
    void OnSettingsClick();
    void OnGameModeButtonClick();
    void OnResChange(const Larkspur::Item& Current, int Delta, bool bInstant);
};

}  // namespace Gorvane
