/*
 * Builds the lobby on a level's main canvas, with its toasts on a separate canvas, and stores the
 * pieces in the UILobby component. The controls go in a safe area and the popups in a layer over
 * it, so creation order decides what covers what and what gets a press first. The table of mode
 * looks feeds both the mode button and the mode popup, so a mode added there appears in both. Most
 * buttons are only created and stored here; the claim button has its click handler bound on the
 * spot.
 */
#include "content/ui/LobbyScreen.h"

#include "content/ui/HalftimeUi.h"
#include "content/ui/HeroCarousel.h"
#include "content/ui/SettingsScreen.h"
#include "content/ui/Toasts.h"
#include "content/ui/UiKit.h"
#include "engine/render/Animator.h"
#include "engine/ui/EventTrigger.h"
#include "services/offline/UIClaimPlaygapOnlineRewardButton.h"
#include "ui/framework/ButtonAnimation.h"
#include "ui/framework/DragRotateTag.h"
#include "ui/framework/NeedClickButton.h"
#include "ui/framework/UIPopUps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/screens/halftime/AdsBreakPanel.h"
#include "ui/screens/lobby/GameModeButtonClick.h"
#include "ui/screens/lobby/UIBoostView.h"
#include "ui/screens/lobby/UIHeroesChooser.h"
#include "ui/screens/lobby/UIIncomePanel.h"
#include "ui/screens/lobby/UILobby.h"
#include "ui/screens/settings/SettingsPanel.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

constexpr int ToastSortingOrder = 10;
constexpr char GoldIcon[] = "UI/Resource/SOFT.png";
constexpr FBox TitleBox{{0, -90}, {560, 100}, Anchor::Top};

// One mode's looks. ButtonName names its button in the mode popup, and Inner also colours that
// button.
struct FModeLook {
    EGameMode Mode;
    const char* ButtonName;
    Color Inner;
    Color Outer;
};

// In the order of the modes' values.
constexpr FModeLook ModeLooks[] = {
    {EGameMode::DESTROY, "DestroyModeButton", {0.93f, 0.33f, 0.25f, 1}, {0.6f, 0.16f, 0.12f, 1}},
    {EGameMode::ARCADE, "ArcadeModeButton", {0.25f, 0.62f, 0.96f, 1}, {0.11f, 0.34f, 0.62f, 1}},
    {EGameMode::ARENA, "ArenaModeButton", {0.67f, 0.39f, 0.93f, 1}, {0.4f, 0.19f, 0.62f, 1}},
};

DragRotateTag& AddHeroDragArea(Object& Screen) {
    // Gives the pointer something to hit, which the raycast flag below turns on.
    Image& Area = AddImage(Screen, "HeroDragArea", {{0, 220}, {1000, 560}}, Color{});
    Area.bRaycastTarget = true;
    auto& Drag = Area.GetObject().AddComponent<DragRotateTag>();
    Drag.bUseCanvasRaycater = true;
    // Heroes stand on the x/y plane, with their heads towards negative z.
    Drag.RotationAxis = {0, 0, -1};
    // Starts disabled, and nothing here enables it.
    Drag.SetEnabled(false);
    return Drag;
}

void AddStatus(UILobby& Lobby, Object& Screen) {
    Image& Purse = AddImage(Screen, "Gold", {{200, -90}, {320, 100}, Anchor::TopLeft}, Palette::Plate);
    AddIcon(Purse, "Icon", {{50, 0}, {80, 80}, Anchor::Left}, GoldIcon, Palette::Gold);
    // The icon spans 10 to 90 from the purse's left edge. This label, centred 45 right of the
    // middle of a 320 wide plate, starts at 100 and ends at 310.
    Lobby.UserMoneyText = &AddLabel(Purse, "Amount", {{45, 0}, {210, 80}});

    Lobby.LeagueSlider = &AddSlider(Screen, "League", {{0, -230}, {440, 80}, Anchor::Top});
    AddLocalisedLabel(*Lobby.LeagueSlider, "Caption", {{-50, 0}, {300, 70}}, "SID_LEAGUE");
    // The caption ends 100 right of the slider's middle and the number starts at 110, so a longer
    // caption needs the number moved too.
    Lobby.LeagueNumText = &AddLabel(*Lobby.LeagueSlider, "Number", {{160, 0}, {100, 70}});
    Lobby.BestText = &AddLabel(Screen, "Best", {{0, -350}, {440, 120}, Anchor::Top});
}

void AddModeButton(UILobby& Lobby, Object& Screen) {
    Button& Control = AddButton(Screen, "ModeButton", {{-150, -280}, {240, 180}, Anchor::TopRight});
    Lobby.ModeButton = &Control;
    // The button's own image serves as the outer one. The inner image, 220 by 160 on a button of
    // 240 by 180, leaves a rim of 10 in the outer colour.
    Lobby.GameMode_OuterImage = Control.GetComponent<Image>();
    Lobby.GameMode_InnerImage = &AddImage(Control, "Inner", {.Size = {220, 160}});
    Lobby.GameMode_Icon = &AddImage(Control, "Icon", {{0, 25}, {100, 100}});
    Lobby.GameModeText = &AddLabel(Control, "Name", {{0, -50}, {220, 50}});
    // Fills a list with one sprite per mode and a flat list with two colours per mode. The mode at
    // index i has sprite i, its inner colour at 2i and its outer at 2i + 1, so the third mode has
    // sprite 2 and colours 4 and 5. ModeLooks must keep the order of the enum's values for an
    // index taken from the mode to match.
    for (const FModeLook& Look : ModeLooks) {
        Lobby.GameMode_Sprites.push_back({"UI/ModeIcons/" + ToString(Look.Mode) + ".png"});
        Lobby.GameModeColors.insert(Lobby.GameModeColors.end(), {Look.Inner, Look.Outer});
    }
}

void AddClaimButton(Object& Screen) {
    Button& Control =
        AddButton(Screen, "ClaimRewardsButton", {{150, -280}, {240, 180}, Anchor::TopLeft}, "SID_CLAIM", Palette::Gold);
    auto& Claim = Control.GetObject().AddComponent<UIClaimPlaygapOnlineRewardButton>();
    Claim.m_rewardsAmount = &AddLabel(Control, "Amount", {{0, -60}, {220, 50}});
    // The component is given no pointer to the button, so the click is bound here. Handler and
    // button share an object.
    Control.OnClick.Add(&Claim, &UIClaimPlaygapOnlineRewardButton::OnClick);
}

// One upgrade button, centred X from the middle, with the component that shows its level and price
// on the same object.
UIBoostView& AddUpgrade(Object& Screen, ELobbyBoostType Type, std::string Name, std::string_view CaptionSid, float X) {
    Button& Control = AddButton(Screen, std::move(Name), {{X, 510}, {300, 220}, Anchor::Bottom});
    AddLocalisedLabel(Control, "Caption", {{0, 70}, {280, 60}}, CaptionSid);
    auto& View = Control.GetObject().AddComponent<UIBoostView>();
    View.Type = Type;
    View.MainButton = &Control;
    // Sits on the button's own object, so it acts on the button and everything under it at once.
    View.CGroup = &Control.GetObject().AddComponent<CanvasGroup>();
    View.LvlText = &AddLabel(Control, "Level", {{0, 10}, {280, 50}});

    // The price face and the ad face share this box, so only one may be active at a time. The
    // price is shown first, and the ad face is switched off below.
    constexpr FBox FaceBox{{0, -65}, {280, 70}};
    View.CostView = &AddImage(Control, "CostView", FaceBox, Palette::Confirm).GetObject();
    AddIcon(*View.CostView, "Icon", {{40, 0}, {60, 60}, Anchor::Left}, GoldIcon, Palette::Gold);
    View.SoftAmountText = &AddLabel(*View.CostView, "Price", Fill);
    View.AdView = &AddImage(Control, "AdView", FaceBox, Palette::Ad).GetObject();
    AddLocalisedLabel(*View.AdView, "Caption", Fill, "SID_FREE");
    View.AdView->SetActive(false);
    return View;
}

// Control must already carry a ButtonAnimation, because that is looked up and not added. The
// animator and the event trigger are added here.
void DrawAttentionTo(Object& Control) {
    auto& Attention = Control.AddComponent<NeedClickButton>();
    Attention.ButtonAnimation = Control.GetComponent<ButtonAnimation>();
    Attention.ButtonAnimator = &Control.AddComponent<Animator>();
    Attention.ButtonAnimator->SetClips({{.Name = "Pulse"}});
    auto& Trigger = Control.AddComponent<EventTrigger>();
    // The trigger passes on presses and releases separately, which a button's click alone would
    // not tell apart.
    Trigger.OnDown.Add(&Attention, &NeedClickButton::OnButtonDown);
    Trigger.OnUp.Add(&Attention, &NeedClickButton::OnButtonUp);
}

// The strip below the start buttons is left to the banner.
void AddControls(UILobby& Lobby, Object& Screen) {
    Lobby.SettingsButton = &AddButton(Screen, "SettingsButton", {{-90, -90}, {120, 120}, Anchor::TopRight});
    AddIcon(*Lobby.SettingsButton, "Icon", Fill, "UI/Settings.png");
    AddModeButton(Lobby, Screen);
    AddClaimButton(Screen);
    Lobby.UIHeroesChooser = &BuildHeroCarousel(Screen, {{0, 770}, {1000, 240}, Anchor::Bottom});
    // Buttons 300 wide at -330, 0 and 330 leave 30 between them. The list holds speed, power and
    // income in that order.
    Lobby.BoostViews = {&AddUpgrade(Screen, ELobbyBoostType::SPEED, "SpeedBoostButton", "SID_SPEED", -330),
                        &AddUpgrade(Screen, ELobbyBoostType::POWER, "PowerBoostButton", "SID_POWER", 0),
                        &AddUpgrade(Screen, ELobbyBoostType::INCOME, "IncomeBoostButton", "SID_INCOME", 330)};
    // Centred at 280 and 160 high, the start buttons span 200 to 360 from the bottom, which leaves
    // the lowest 200 free. The upgrades above span 400 to 620 and the carousel 650 to 890, so a
    // change of height in one row must respect the next.
    Lobby.GetBiggerButton = &AddButton(Screen, "GetBiggerButton", {{-245, 280}, {470, 160}, Anchor::Bottom},
                                       "SID_START_BIGGER", Palette::Ad);
    Lobby.PlayButton =
        &AddButton(Screen, "PlayButton", {{245, 280}, {470, 160}, Anchor::Bottom}, "SID_PLAY", Palette::Confirm);
    // Dereferences PlayButton, so it must follow the line that sets it.
    DrawAttentionTo(Lobby.PlayButton->GetObject());
}

PopupPanel& AddModeChoice(Object& Parent) {
    PopupPanel& Popup = AddPopup(Parent, "ChangeModePanel", {840, 860});
    AddLocalisedLabel(*Popup.ScalableRect, "Title", TitleBox, "SID_CHOOSE_MODE");
    AddCloseButton(Popup);
    // The rows are centred at -280, -490 and -700, each 180 high with 30 between. The last one
    // ends at -790 in a frame 860 high, so a fourth mode, centred at -910, would need a taller
    // frame.
    FBox Row{{0, -280}, {720, 180}, Anchor::Top};
    for (const FModeLook& Look : ModeLooks) {
        // The caption's key is made from the mode's name, as the icon's path is in AddModeButton,
        // so a new mode needs both a text and an icon that follow that pattern.
        Button& Choice = AddButton(*Popup.ScalableRect, Look.ButtonName, Row, "SID_" + ToString(Look.Mode), Look.Inner);
        Choice.GetObject().AddComponent<GameModeButtonClick>().GM = Look.Mode;
        Row.Position.y -= 210;
    }
    return Popup;
}

// Serves both income popups, which differ only in object name and title.
UIIncomePanel& AddIncomePopup(Object& Parent, std::string Name, std::string_view TitleSid) {
    auto& Popup = AddPopup<UIIncomePanel>(Parent, std::move(Name), {800, 640});
    Object& Frame = Popup.ScalableRect->GetObject();
    AddLocalisedLabel(Frame, "Title", TitleBox, TitleSid);
    AddIcon(Frame, "Icon", {{-160, 30}, {140, 140}}, GoldIcon, Palette::Gold);
    Popup.IncomeText = &AddLabel(Frame, "Amount", {{90, 30}, {340, 140}});
    Popup.CollectButton =
        &AddButton(Frame, "CollectButton", {{0, 120}, {480, 140}, Anchor::Bottom}, "SID_COLLECT", Palette::Confirm);
    return Popup;
}

// The popups that open by themselves lie over those that the player opens.
void AddPopups(UILobby& Lobby) {
    // Lies under the lobby itself, not in the safe area, and is created after it, so an open popup
    // covers the controls.
    Object& Panels = AddRect(Lobby, "Panels");
    Lobby.PanelsTransform = &Panels.GetTransform();
    Lobby.ChangeGMPanel = &AddModeChoice(Panels);
    Lobby.SettingsPanel = &BuildSettingsPanel(Panels);
    Lobby.IncomePanel = &AddIncomePopup(Panels, "IncomePanel", "SID_OFFLINE_INCOME");
    Lobby.m_playgapOnlinePanel = &AddIncomePopup(Panels, "OfflineAdsRewardPanel", "SID_OFFLINE_ADS_REWARD");
    // Created last, so the ad-break bar lies over every other panel here.
    Lobby.m_adsBreakPanel = &BuildAdsBreakPanel(Panels.GetTransform());
}

}  // namespace

UILobby& BuildLobby(Object& MainCanvas) {
    auto& Lobby = AddRect(MainCanvas, "Lobby").AddComponent<UILobby>();
    Object& Screen = AddSafeArea(Lobby);
    // Created first, so the controls added later lie over it and a press on one of them does not
    // start a drag.
    Lobby.DragRotateTag = &AddHeroDragArea(Screen);
    AddStatus(Lobby, Screen);
    AddControls(Lobby, Screen);
    AddPopups(Lobby);

    // A canvas of its own with sorting order 10, against -1 for the match HUD, keeps toasts
    // visible during a match as well as over the lobby's popups.
    Object& ToastCanvas = AddCanvas("ToastCanvas", ToastSortingOrder);
    Lobby.UIPopUps = &BuildToastSpawner(ToastCanvas);
    Lobby.interIncomePopup = &BuildBonusToast(ToastCanvas);
    return Lobby;
}

}  // namespace Gorvane::Content
