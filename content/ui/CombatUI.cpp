/*
 * Builds the match HUD as one inactive canvas and stores pointers to its pieces in the UICombat
 * component. That component is created first and handed to the helpers, which fill its fields as
 * they go, so a helper that reads a field must run after the line that sets it. Boost timers and
 * enemy pointers are templates, whose builders run on an instance that already has its parent; the
 * rest is built once, in place. The order of creation is also the order of layering, with later
 * siblings over earlier ones.
 */
#include "content/ui/CombatUI.h"

#include "content/props/BoostPickUps.h"
#include "content/props/LifeBar.h"
#include "content/ui/HalftimeUi.h"
#include "content/ui/ResultsUi.h"
#include "content/ui/UiKit.h"
#include "engine/input/Joystick.h"
#include "match/camera/CamFOV.h"
#include "ui/screens/combat/UIBoostTimer.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/combat/UIEnemyPoiner.h"
#include "ui/screens/combat/UIPauseButtonClick.h"
#include "ui/screens/combat/UIPreCombatHelper.h"
#include "ui/screens/combat/UIScores.h"
#include "ui/screens/combat/UIScoresStat.h"
#include "ui/screens/halftime/AdsBreakPanel.h"
#include "ui/screens/halftime/UIHalftimePanel.h"
#include "ui/screens/halftime/UIHalftimePopup.h"
#include "ui/screens/results/UIGameOverPanel.h"
#include "ui/screens/results/UiTimesUpPanel.h"

using namespace Engine;

namespace Gorvane::Content {

using namespace UiKit;

namespace {

// Under the main canvas, whose toasts and loader also show during a match.
constexpr int CombatSortingOrder = -1;
// Timers are 120 high, so this step leaves 20 between them.
constexpr float BoostTimerSpacing = 140;
constexpr float ScoreRowHeight = 64;

// Each timer goes below those that its parent has already.
void BuildBoostTimer(Object& Root) {
    // The first timer lands at y 0, the second at -140 and the third at -280. The index is read
    // once, so nothing here moves a timer up when an earlier one goes away.
    const float Y = -BoostTimerSpacing * static_cast<float>(Root.GetTransform().GetSiblingIndex());
    Place(Root, {{0, Y}, {120, 120}});
    auto& Timer = Root.AddComponent<UIBoostTimer>();
    Timer.BackgroundImage = &AddImage(Root, "Background", Fill);
    Timer.IconImage = &AddImage(Root, "Icon", {.Size = {90, 90}});
    // Added last, so it lies over the icon and darkens it, while the 0.6 alpha lets the icon show
    // through.
    Timer.FillImage = &AddImage(Root, "Elapsed", Fill, Black.WithAlpha(0.6f));
    // Colors and Icons run in parallel, speed first and carnage second, so they must be reordered
    // or extended together.
    Timer.Colors = {GetBoostColor(EBoostType::SPEED), GetBoostColor(EBoostType::CARNAGE)};
    Timer.Icons = {{"UI/BoostIcons/SpeedBoost.png"}, {"UI/BoostIcons/CarnageBoost.png"}};
}

void BuildEnemyPointer(Object& Root, CamFOV* CombatCamera) {
    Place(Root, Fill);
    auto& Pointer = Root.AddComponent<UIEnemyPoiner>();
    Pointer.camFOV = CombatCamera;
    // A template builder runs once Root is under its parent, so each pointer picks up its own
    // container. Root must have a parent, since the result is dereferenced.
    Pointer.Parent = &RectTransform::Of(*Root.GetParent());
    Pointer.ArrowImage = &AddImage(Root, "Arrow", {.Size = {70, 70}});
    const Image& Circle = AddImage(*Pointer.ArrowImage, "Circle", {{-70, 0}, {90, 90}});
    Pointer.CircleWithText = &Circle.GetTransform();
    Pointer.PowerAmountText = &AddLabel(Circle, "Power", Fill);
    // The circle and its text are children of the arrow, so this hides them too, while Root and
    // its component stay active.
    Pointer.ArrowImage->GetObject().SetActive(false);
}

UIScoresStat& AddScoreRow(const UIScores& Board, int Index, float X) {
    // Rows touch: index 0 is at y 0, index 1 at -64, index 2 at -128. The place number shown is
    // the index plus one.
    const float Y = -ScoreRowHeight * static_cast<float>(Index);
    Object& Root = AddImage(Board, "Row", {{X, Y}, {360, ScoreRowHeight}}, Palette::Plate).GetObject();
    auto& Row = Root.AddComponent<UIScoresStat>();
    // The first child, so the gold tint lies beneath the texts. It starts switched off.
    Row.PlayersFrame = &AddImage(Root, "PlayersFrame", Fill, Palette::Gold.WithAlpha(0.3f)).GetObject();
    Row.PlayersFrame->SetActive(false);
    Row.OrderText = &AddLabel(Root, "Order", {{30, 0}, {50, ScoreRowHeight}, Anchor::Left}, std::to_string(Index + 1));
    Row.NameText = &AddLabel(Root, "Name", {{-20, 0}, {200, ScoreRowHeight}});
    Row.ScoreText = &AddLabel(Root, "Score", {{-50, 0}, {100, ScoreRowHeight}, Anchor::Right});
    return Row;
}

UIScores& AddScoreboard(FNode Parent) {
    Object& Root = AddRect(Parent, "Scoreboard", {.Position = {230, -330}, .Anchor = Anchor::TopLeft});
    // Switched off before UIScores is added, so the rows are wired up while the board is inactive.
    Root.SetActive(false);
    auto& Board = Root.AddComponent<UIScores>();
    for (int Index = 0; Index < UIScoresStat::TopPlaces; ++Index) {
        Board.AllStats.push_back(&AddScoreRow(Board, Index, UIScoresStat::ShownX));
    }
    // The extra row takes the slot below the top places but starts at the hidden x. If TopPlaces
    // were 5, it would stand at y -320 and be numbered 6.
    Board.ExtraScoresStat = &AddScoreRow(Board, UIScoresStat::TopPlaces, UIScoresStat::HiddenX);
    return Board;
}

void BuildArcadePart(UICombat& Hud, FNode Parent, CamFOV& CombatCamera) {
    Object& Part = AddRect(Parent, "ArcadeRelated");
    // All that belongs to this part hangs under one object, so a single switch shows or hides it.
    Part.SetActive(false);
    Hud.ArcadeRelatedGO = &Part;
    Hud.KillsCountText = &AddLabel(Part, "Kills", {{160, -90}, {280, 80}, Anchor::TopLeft});
    // Needs KillsCountText, so it follows the line that sets it.
    Hud.UpdateKillsCount(0);

    Hud.UIEnemyPoinerParent = &AddRect(Part, "EnemyPointers").GetTransform();
    // A template builder receives nothing but the object, so the lambda carries the camera to it.
    Hud.UIEnemyPoinerTemplate =
        Template("BP_EnemyPointer", [Camera = Ref(&CombatCamera)](Object& Root) { BuildEnemyPointer(Root, Camera); });
    // Instantiates from the two fields set just above, so both must be filled by now.
    Hud.UIEnemyPoiner =
        Object::Instantiate(Hud.UIEnemyPoinerTemplate, Hud.UIEnemyPoinerParent).GetComponent<UIEnemyPoiner>();
}

void BuildStatusBars(UICombat& Hud, FNode Parent) {
    Hud.TimerText = &AddLabel(Parent, "Timer", {{0, -90}, {300, 100}, Anchor::Top});
    Hud.PlayerPowerSlider = &AddSlider(Parent, "PowerBar", {{0, -200}, {600, 50}, Anchor::Top});
    // A child of the power bar, so it moves and hides with it. Centred 50 to the left of the bar's
    // left end and 90 wide, it spans -95 to -5 and stays clear of the fill.
    Hud.PlayerGrowLevelText = &AddLabel(*Hud.PlayerPowerSlider, "GrowLevel", {{-50, 0}, {90, 90}, Anchor::Left}, "1");

    // The bar and its percentage share this container, so they can be shown or hidden together;
    // the text comes second and lies over the bar.
    Hud.DestroyedContainer = &AddRect(Parent, "Destroyed", {{0, -290}, {600, 50}, Anchor::Top});
    Hud.DestroyedPercentageSlider = &AddSlider(*Hud.DestroyedContainer, "DestroyedBar", Fill);
    Hud.DestroyedPercentageText = &AddLabel(*Hud.DestroyedContainer, "DestroyedPercent", Fill, "0%");
}

void BuildBoostAndLevelCues(UICombat& Hud, FNode Parent) {
    // Only the template and its parent are stored; no timer exists until one is instantiated.
    Hud.UIBoostTimer = Template("BP_BoostTimer", BuildBoostTimer);
    Hud.UIBoostTimerParent =
        &AddRect(Parent, "BoostTimers", {.Position = {-90, -360}, .Anchor = Anchor::TopRight}).GetTransform();

    // Both cues use this box, so they overlap if they are shown together. Each starts inactive.
    constexpr FBox FloatingTextBox{.Size = {700, 200}};
    Hud.TimeAddedText = &AddLabel(Parent, "TimeAdded", FloatingTextBox);
    Hud.TimeAddedText->GetObject().SetActive(false);
    Hud.LvlUpText = &AddLocalisedLabel(Parent, "LevelUp", FloatingTextBox, "SID_LEVEL_UP");
    Hud.LvlUpText->GetObject().SetActive(false);
}

Object& BuildInGameLayer(UICombat& Hud, CamFOV& CombatCamera) {
    Object& Layer = AddRect(Hud, "InGameUI");
    // The joystick and the life bars go on the whole layer, not in the safe area. They are created
    // before it, so the HUD's texts and buttons lie over them.
    AddRect(Layer, "Joystick").AddComponent<Joystick>();
    Hud.BreakableUIRef = LifeBarAddress;
    Hud.BreakablesParent = &AddRect(Layer, "LifeBars").GetTransform();

    Object& Safe = AddSafeArea(Layer);
    BuildArcadePart(Hud, Safe, CombatCamera);
    BuildStatusBars(Hud, Safe);
    BuildBoostAndLevelCues(Hud, Safe);
    Hud.UIScores = &AddScoreboard(Safe);
    Hud.PauseButton = &AddButton(Safe, "PauseButton", {{-90, -90}, {120, 120}, Anchor::TopRight});
    AddLabel(*Hud.PauseButton, "Bars", Fill, "II");
    return Layer;
}

UIPreCombatHelper& AddCountdown(const UICombat& Hud, Object& InGameUI) {
    // A sibling of the in-game layer, not a child, so the countdown can be seen while that layer
    // is switched off.
    auto& Countdown = AddRect(Hud, "Countdown").AddComponent<UIPreCombatHelper>();
    Countdown.TimerText = &AddLabel(Countdown, "Count", {{0, 300}, {800, 300}});
    Countdown.InGameUI = &InGameUI;
    return Countdown;
}

Larkspur::PopupPanel& AddPausePanel(const UICombat& Hud) {
    Larkspur::PopupPanel& Panel = AddPopup(Hud, "PausePanel", {800, 680});
    const RectTransform& Frame = *Panel.ScalableRect;
    AddLocalisedLabel(Frame, "Title", {{0, -110}, {700, 120}, Anchor::Top}, "SID_PAUSE");
    const Button& Resume = AddButton(Frame, "ResumeButton", {{0, 0}, {600, 150}}, "SID_CONTINUE", Palette::Confirm);
    const Button& Leave = AddButton(Frame, "LeaveMatchButton", {{0, -190}, {600, 150}}, "SID_LEAVE_MATCH");
    Resume.GetObject().AddComponent<UIPauseButtonClick>();
    // Both buttons carry the same click component, and this flag is all that tells leaving from
    // resuming.
    Leave.GetObject().AddComponent<UIPauseButtonClick>().bExitGame = true;
    return Panel;
}

}  // namespace

UICombat& BuildCombatUI(Transform& Parent, CamFOV& CombatCamera) {
    Object& Root = AddCanvas("CombatUI", CombatSortingOrder);
    // Switched off before any component is added, so the whole screen is wired up while inactive.
    Root.SetActive(false);
    Transform& Screen = Root.GetTransform();
    Screen.SetParent(&Parent);

    auto& Hud = Root.AddComponent<UICombat>();
    // The inner call is evaluated before AddCountdown's body runs, so the in-game layer is created
    // first and the countdown lies over it. AddCountdown also needs the layer to keep a pointer to
    // it.
    Hud.UIPreCombatHelper = &AddCountdown(Hud, BuildInGameLayer(Hud, CombatCamera));
    // From here on each panel lies over those before it, ending with the game-over panel on top.
    // Moving a line changes what covers what.
    Hud.m_adsBreakPanel = &BuildAdsBreakPanel(Screen);
    Hud.m_halftimePopup = &BuildHalftimePopup(Screen);
    Hud.PausePanel = &AddPausePanel(Hud);
    Hud.m_halfTimePanel = &BuildHalftimePanel(Screen);
    Hud.TimesUpPanel = &BuildTimesUpPanel(Screen);
    Hud.GameOverPanel = &BuildGameOverPanel(Screen);
    return Hud;
}

}  // namespace Gorvane::Content
