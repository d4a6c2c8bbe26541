/*
 * Builds the halftime screens and the ad-break bar from a few shared parts, and returns each
 * screen with its fields wired. Both bars come from AddBreakBar, which is told the component type
 * to attach. The halftime panel is nested: its frame holds the craft view, which holds the reels,
 * the result and the craft button. MakeCell supplies the icon and amount for both the reel cells
 * and the result.
 */
#include "content/ui/HalftimeUi.h"

#include "content/ui/UiKit.h"
#include "engine/ui/RectMask.h"
#include "meta/craft/UICraftMachine.h"
#include "meta/craft/UICraftMachineCraftButton.h"
#include "meta/craft/UICraftMachineItem.h"
#include "meta/craft/UICraftMachineResult.h"
#include "meta/craft/UICraftMachineSlot.h"
#include "ui/framework/UIShowHideElement.h"
#include "ui/screens/halftime/AdsBreakPanel.h"
#include "ui/screens/halftime/UIHalftimePanel.h"
#include "ui/screens/halftime/UIHalftimePopup.h"

namespace Gorvane::Content {

using namespace Engine;
using namespace UiKit;
using namespace Velmora;

namespace {

constexpr Vec2 CellSize{160, 160};
constexpr Vec2 OfferSize{560, 140};
constexpr float ReelStepSeconds = 0.15f;

// TBar must be a component with an m_breakSlider. The root is switched off before the component is
// added, so the bar is wired up while inactive.
template <class TBar>
TBar& AddBreakBar(Transform& Parent, std::string Name, std::string_view CaptionSid) {
    Object& Root = AddImage(Parent, std::move(Name), {{0, -480}, {720, 170}, Anchor::Top}, Palette::Plate).GetObject();
    Root.SetActive(false);
    AddLocalisedLabel(Root, "Caption", {{0, 35}, {520, 70}}, CaptionSid);
    auto& Bar = Root.AddComponent<TBar>();
    Bar.m_breakSlider = &AddSlider(Root, "BreakSlider", {{0, -40}, {640, 40}});
    return Bar;
}

// Sets no size on Root: the caller does that, through Place for a reel cell or AddRect for the
// result.
UICraftMachineItem& MakeCell(Object& Root) {
    auto& Cell = Root.AddComponent<UICraftMachineItem>();
    Cell.m_icon = &AddImage(Root, "Icon", Fill);
    Cell.m_text = &AddLabel(Root, "Amount", {{0, -20}, {200, 50}, Anchor::Bottom});
    return Cell;
}

void BuildReelCell(Object& Root) {
    Place(Root, {.Size = CellSize});
    // A stopping reel swaps a cell's icon but not its text, so only the result shows an amount.
    MakeCell(Root).m_text->bEnabled = false;
}

Transform& AddReels(FNode View) {
    Object& Reels = AddRect(View, "Reels", {{0, 220}, {720, 200}});
    // The windows are 200 wide and 230 apart, which leaves 30 between them and spans -330 to 330
    // of the 720 available.
    for (const float X : {-230.f, 0.f, 230.f}) {
        Object& Window = AddImage(Reels, "Reel", {{X, 0}, {200, 200}}, Palette::Neutral).GetObject();
        // Clips the cells to the window, so that one moving in or out is cut off at its edge.
        Window.AddComponent<RectMask>();
        auto& Reel = Window.AddComponent<UICraftMachineSlot>();
        Reel.m_itemPrefab = Template("BP_CraftMachineItem", BuildReelCell);
        Reel.m_moveDuration = ReelStepSeconds;
    }
    // The view gets the parent, not the slots themselves, so the windows must stay under this
    // object.
    return Reels.GetTransform();
}

UICraftMachineResult& AddResult(FNode View) {
    Object& Root = AddRect(View, "CraftResult", {{0, -20}, CellSize});
    auto& Result = Root.AddComponent<UICraftMachineResult>();
    Result.m_craftedItem = &MakeCell(Root);
    Result.m_showHide = &MakeGrowing(Root);
    return Result;
}

void AddCraftButton(UICraftMachine& View) {
    // The caption that AddButton makes is moved afterwards, since the button's default layout
    // knows nothing of the icon added below.
    Button& Plate = AddButton(View, "CraftButton", {{0, -250}, {440, 120}}, "SID_CRAFT_AGAIN");
    // Clear of the ad's icon on the left.
    PlaceCaption(Plate, {{45, 0}, {330, 120}});
    Object& Root = Plate.GetObject();
    auto& Craft = Root.AddComponent<UICraftMachineCraftButton>();
    Craft.m_uiCraftMachine = &View;
    // Centred at 55 and 70 wide, the icon spans 20 to 90 from the button's left edge. The caption,
    // centred 45 to the right of the middle and 330 wide, starts at 100, which leaves 10 between
    // them.
    Craft.m_adGO = &AddImage(Root, "AdIcon", {{55, 0}, {70, 70}, Anchor::Left}).GetObject();
    Craft.m_stateColors = {Palette::Neutral, Palette::Confirm, Palette::Ad};
}

UICraftMachine& AddCraftView(FNode Frame) {
    auto& View = AddRect(Frame, "CraftMachineView", {{0, 140}, {800, 700}}).AddComponent<UICraftMachine>();
    View.m_slotsParent = &AddReels(View);
    View.m_craftResult = &AddResult(View);
    AddCraftButton(View);
    return View;
}

}  // namespace

UIHalftimePopup& BuildHalftimePopup(Transform& Parent) {
    auto& Popup = AddBreakBar<UIHalftimePopup>(Parent, "HalftimePopup", "SID_HALFTIME_SOON");
    // The bar is 720 wide, so its right edge is 360 from the middle and the count spans 260 to
    // 340. The caption ends at 260, so a wider caption would run into the count.
    Popup.m_timerText = &AddLabel(Popup, "Count", {{-60, 35}, {80, 70}, Anchor::Right});
    return Popup;
}

UIHalftimePanel& BuildHalftimePanel(Transform& Parent) {
    auto& Panel = AddPopup<UIHalftimePanel>(Parent, "HalftimePanel", {900, 1300});
    const FNode Frame = *Panel.ScalableRect;
    AddLocalisedLabel(Frame, "Title", {{0, -90}, {760, 110}, Anchor::Top}, "SID_HALFTIME");
    Panel.m_craftMachine = &AddCraftView(Frame);
    // The popup's offer is centred at y -350 and is 140 high, so its lower edge at -420 clears the
    // buttons below, the taller of which starts at -450.
    Panel.GetBiggerButton =
        &AddButton(Frame, "HalftimeGetBiggerButton", {{0, -350}, OfferSize}, "SID_HALFTIME_GET_BIGGER", Palette::Ad);
    // This button and the next are both centred at y -520 and neither is hidden here, so only one
    // of them can be shown at a time.
    Panel.NoThanksButton = &AddButton(Frame, "HalftimeNoThanksButton", {{0, -520}, {400, 100}}, "SID_NO_THANKS");
    Panel.ContinueButton =
        &AddButton(Frame, "HalftimeContinueButton", {{0, -520}, OfferSize}, "SID_CONTINUE", Palette::Confirm);
    return Panel;
}

AdsBreakPanel& BuildAdsBreakPanel(Transform& Parent) {
    return AddBreakBar<AdsBreakPanel>(Parent, "AdsBreakPanel", "SID_AD_BREAK");
}

}  // namespace Gorvane::Content
