/*
 * Fills the lobby screen from the profile and the selected mode, and turns its buttons into calls
 * on the game and its popups. Init draws everything and subscribes to the inventory, whose change
 * event later redraws the gold and the boosts. Play and the rewarded offer to start bigger both
 * end in StartMatch, which hides the lobby only if the game accepts the start.
 */
#include "ui/screens/lobby/UILobby.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "ui/framework/DragRotateTag.h"
#include "ui/framework/UIPopUps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/screens/AdOffer.h"
#include "ui/screens/halftime/AdsBreakPanel.h"
#include "ui/screens/lobby/UIBoostView.h"
#include "ui/screens/lobby/UIHeroesChooser.h"
#include "ui/screens/lobby/UIIncomePanel.h"
#include "ui/screens/lobby/UIResView.h"
#include "ui/screens/settings/SettingsPanel.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

// A popup that is open already adds the payment to its number.
void ShowPayment(UIIncomePanel& Popup, int Amount) {
    // An active popup may be open or already closing, and AddIncome handles each case. Calling
    // Init here would replace the amount on show instead of adding to it.
    if (Popup.GetObject().IsActiveSelf()) {
        Popup.AddIncome(Amount);
        return;
    }
    Popup.Init(Amount);
    Popup.Show();
}

}  // namespace

Routine UILobby::Init() {
    GameInstance& Game = GameInstance::I();
    ShowGoldAndUpgrades();
    Game.User->Inv->EventOnResChange.Add(this, &UILobby::OnResChange);
    BestText->SetText(Locale::GetText("SID_BEST") + "\n" + Game.GetBestScore());
    // Adds cards without clearing earlier ones, so Init should run once for a lobby.
    UIHeroesChooser->BeginPlay();
    ShowGameMode();
    ShowLeague();
    LetPlayerTurnHero();
    // Whoever awaits Init goes on a frame later, with all the steps above done.
    co_await NextFrame();
}

void UILobby::ShowIncomePanel(int OfflineIncome) {
    ShowPayment(*IncomePanel, OfflineIncome);
}

void UILobby::ShowPlayGapOnlineReward(int a_income) {
    ShowPayment(*m_playgapOnlinePanel, a_income);
}

void UILobby::ShowInterIncomePopUp(int a_soft) {
    if (a_soft <= 0) {
        return;
    }
    interIncomePopup->Show("SID_BONUS");
    // The amount is optional: a popup without a UIResView shows its message alone.
    if (UIResView* Amount = interIncomePopup->GetComponent<UIResView>()) {
        Amount->SetText(a_soft);
    }
}

void UILobby::ShowInfoPanel(const std::string& InSID) {
    UIPopUps->ShowInfoPanel(InSID);
}

void UILobby::ShowInterSoonPanel(float a_duration) {
    m_adsBreakPanel->Init(a_duration);
}

void UILobby::ChangeGameMode(EGameMode NewGM) {
    GameInstance::I().ChangeGameMode(static_cast<int>(NewGM));
    ChangeGMPanel->Close();
}

void UILobby::Awake() {
    PlayButton->OnClick.Add(this, &UILobby::OnPlayButtonClick);
    GetBiggerButton->OnClick.Add(this, &UILobby::OnGetBiggerButtonClick);
    SettingsButton->OnClick.Add(this, &UILobby::OnSettingsClick);
    ModeButton->OnClick.Add(this, &UILobby::OnGameModeButtonClick);
}

void UILobby::ShowGoldAndUpgrades() {
    // All the boosts are refreshed, not just the one bought, because each picks its gold or ad
    // face by the same balance.
    for (UIBoostView* View : BoostViews) {
        View->Init();
    }
    UserMoneyText->SetNumber(GameInstance::I().User->Inv->GetSoftAmount());
}

void UILobby::ShowGameMode() {
    const EGameMode Mode = GameInstance::SelectedGameMode;
    GameModeText->SetText(Locale::GetText("SID_" + ToString(Mode)));
    const int Index = static_cast<int>(Mode);
    // A mode without a sprite leaves the icon and both colours as they were.
    if (const Sprite* Icon = ExtensionMethods::FindSafe(GameMode_Sprites, Index)) {
        GameMode_Icon->Sprite = *Icon;
        // Each mode owns two neighbouring colours, the inner one first: index 2 takes entries 4
        // and 5.
        GameMode_InnerImage->Color = ExtensionMethods::GetSafe(GameModeColors, 2 * Index);
        GameMode_OuterImage->Color = ExtensionMethods::GetSafe(GameModeColors, 2 * Index + 1);
    }
}

void UILobby::ShowLeague() {
    const std::optional<AProgress>& League = GameInstance::I().User->RatingProgress;
    // Without rating progress the league's number and slider are left untouched.
    if (!League) {
        return;
    }
    // The slider measures progress from the start of the current interval. For an interval from
    // 100 to 250 and an amount of 160, its maximum is 150 and its value 60.
    const auto Threshold = static_cast<float>(League->CurrentInterval.Amount);
    // Levels are stored from 0 and shown from 1.
    LeagueNumText->SetNumber(League->CurrentLevel + 1);
    LeagueSlider->SetMaxValue(static_cast<float>(League->CurrentInterval.MaxAmount) - Threshold);
    LeagueSlider->SetValue(static_cast<float>(League->CurrentAmount) - Threshold);
}

void UILobby::LetPlayerTurnHero() {
    const GameMode* Match = GameMode::Find();
    // Without a match or a player hero there is nothing to turn, so the drag control is not
    // enabled here.
    if (const Hero* Player = Match ? Match->GetPlayerHero() : nullptr) {
        DragRotateTag->SetHeroVisual(&Player->GetObject());
        DragRotateTag->SetEnabled(true);
    }
}

// The game refuses once the player has left the lobby, as when an ad ends after Play was pressed.
void UILobby::StartMatch(bool bBigger) {
    if (GameInstance::I().StartGame(bBigger)) {
        GetObject().SetActive(false);
    }
}

void UILobby::OnPlayButtonClick() {
    StartMatch(false);
}

void UILobby::OnGetBiggerButtonClick() {
    AdOffer::ShowRewarded(*this, *GetBiggerButton, "get_bigger_at_start",
                          [this](bool bSuccess) { OnFinishAds(bSuccess); });
}

void UILobby::OnFinishAds(bool bSuccess) {
    // After a failed ad the lobby stays up, and the player can still press Play.
    if (bSuccess) {
        StartMatch(true);
    }
}

void UILobby::OnSettingsClick() {
    SettingsPanel->Show();
}

void UILobby::OnGameModeButtonClick() {
    ChangeGMPanel->Show();
}

void UILobby::OnResChange(const Item& /*Current*/, int /*Delta*/, bool /*bInstant*/) {
    // Reads the balance afresh instead of applying the delta, so the display cannot drift from the
    // inventory over many events.
    ShowGoldAndUpgrades();
}

}  // namespace Gorvane
