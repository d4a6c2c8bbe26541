/*
 * Builds two popups as trees of objects and hands the pieces to public fields of the panel
 * components. No click handler is set and no animation is started here; the panels get only
 * pointers to buttons, texts and transforms. The game over popup has three parts stacked in one
 * frame, with titles, offers and skip buttons in the same places, so each part starts inactive.
 * What is to grow in starts at scale 0.
 */
#include "content/ui/ResultsUi.h"

#include "content/ui/UiKit.h"
#include "ui/screens/results/UIGameOverPanel.h"
#include "ui/screens/results/UIWinStatView.h"
#include "ui/screens/results/UiTimesUpPanel.h"

using namespace Engine;

namespace Gorvane::Content {

using namespace UiKit;

namespace {

constexpr FBox TitleBox{{0, -110}, {800, 120}, Anchor::Top};
// Centre 290 and height 160 make the offer span 210 to 370 above the bottom edge. The skip button
// spans 55 to 165, which leaves 45 between them.
constexpr FBox OfferBox{{0, 290}, {640, 160}, Anchor::Bottom};
constexpr FBox SkipBox{{0, 110}, {420, 110}, Anchor::Bottom};
constexpr float RankingRowHeight = 70;

// The part gets the default box and so covers the whole frame, which lets the shared boxes measure
// from the frame's edges. ScalableRect must be set already, as AddPopup does.
Object& AddHiddenPart(const UIGameOverPanel& Panel, std::string Name, std::string_view TitleSid) {
    Object& Part = AddRect(*Panel.ScalableRect, std::move(Name));
    Part.SetActive(false);
    AddLocalisedLabel(Part, "Title", TitleBox, TitleSid);
    return Part;
}

// Hidden, and ready to grow in.
Button& AddSkipButton(FNode Parent, std::string Name) {
    Button& Skip = AddButton(Parent, std::move(Name), SkipBox, "SID_NO_THANKS");
    // Scale and active flag hide the button separately, so showing it takes both activating it and
    // raising its scale.
    Skip.GetTransform().SetLocalScale(Vec3(0));
    Skip.GetObject().SetActive(false);
    return Skip;
}

// Takes the offer's place once that has been used up.
Button& AddFollowUpButton(FNode Parent, std::string Name, std::string_view CaptionSid) {
    Button& FollowUp = AddButton(Parent, std::move(Name), OfferBox, CaptionSid, Palette::Confirm);
    FollowUp.GetObject().SetActive(false);
    return FollowUp;
}

// Each row goes below those that its parent has already.
void BuildRankingRow(Object& Root) {
    // The index counts all children of the parent, so the rows' parent should hold nothing but
    // rows. Rows 0, 1 and 2 get Y 0, -70 and -140.
    const float Y = -RankingRowHeight * static_cast<float>(Root.GetTransform().GetSiblingIndex());
    Place(Root, {{0, Y}, {820, RankingRowHeight}});
    auto& Row = Root.AddComponent<UIWinStatView>();
    // In a row 820 wide the place takes 0 to 100, the name and score 120 to 700 and the stars 720
    // to 820, measured from the left.
    Row.PlaceText = &AddLabel(Root, "Place", {{50, 0}, {100, RankingRowHeight}, Anchor::Left});
    Row.NameAndScoreText = &AddLabel(Root, "NameAndScore", {.Size = {580, RankingRowHeight}});
    Row.StarsText = &AddLabel(Root, "Stars", {{-50, 0}, {100, RankingRowHeight}, Anchor::Right});
}

void BuildRevivePart(UIGameOverPanel& Panel) {
    Object& Part = AddHiddenPart(Panel, "WasKilledPart", "SID_WAS_KILLED");
    Panel.WasKilledPart = &Part;
    Panel.RebornBiggerButton = &AddButton(Part, "ReviveButton", OfferBox, "SID_REVIVE_BIGGER", Palette::Ad);
    Panel.DontRebornBiggerButton = &AddSkipButton(Part, "ReviveNoThanksButton");
    // The same skip button again, as the transform whose scale has to rise from 0.
    Panel.LoseAndRebornBigger_NoThanks = &Panel.DontRebornBiggerButton->GetTransform();
}

void BuildRankingPart(UIGameOverPanel& Panel) {
    Object& Part = AddHiddenPart(Panel, "WinStatesPart", "SID_RESULTS");
    Panel.WinStatesPart = &Part;
    // The parent has no size, so the centre of the first row falls exactly 230 below the part's
    // top. The row starts at 195, below the title, which ends at 170.
    Panel.WinStateViewsParent = &AddRect(Part, "Rows", {.Position = {0, -230}, .Anchor = Anchor::Top}).GetTransform();
    Panel.WinStateViewTemplate = Template("BP_WinStatView", BuildRankingRow);
    // One row is made at once and takes index 0; later rows from the same template line up below
    // it.
    Panel.WinStateView =
        Object::Instantiate(Panel.WinStateViewTemplate, Panel.WinStateViewsParent).GetComponent<UIWinStatView>();

    Panel.GoldAmountText = &AddLabel(Part, "GoldAmount", {{0, 450}, {400, 110}, Anchor::Bottom});
    Panel.GoldAmountText->Color = Palette::Gold;
    Panel.TripleYourMoneyButton = &AddButton(Part, "TripleGoldButton", OfferBox, "SID_TRIPLE_GOLD", Palette::Ad);
    // Clear of the tripled amount on the right.
    PlaceCaption(*Panel.TripleYourMoneyButton, {{-75, 0}, {470, 160}});
    // Measured from the button's centre, the caption takes -310 to 160 and this amount 170 to 310.
    Panel.TripledMoneyOnButtonText =
        &AddLabel(*Panel.TripleYourMoneyButton, "TripledGold", {{-80, 0}, {140, 100}, Anchor::Right});
    Panel.TripleYourMoneyButton_Continue = &AddFollowUpButton(Part, "TripledGoldContinueButton", "SID_CONTINUE");
    Panel.ContinueWithYourMoneyButton = &AddSkipButton(Part, "TripleGoldNoThanksButton");
    Panel.TripleReward_NoThanks = &Panel.ContinueWithYourMoneyButton->GetTransform();
}

void BuildHeroPart(UIGameOverPanel& Panel) {
    Object& Part = AddHiddenPart(Panel, "HeroPercentPart", "SID_NEXT_HERO");
    Panel.HeroPercentPart = &Part;
    Panel.CongratsText = &AddLocalisedLabel(Part, "Congrats", {{0, -240}, {800, 100}, Anchor::Top}, "SID_CONGRATS");
    // It has a flag of its own, so activating the part does not reveal it.
    Panel.CongratsText->GetObject().SetActive(false);

    Object& SkinItem = AddRect(Part, "SkinItem", {{0, 150}, {560, 560}});
    Panel.SkinImage = &AddImage(SkinItem, "Skin", Fill);
    // Added after the skin and with the same box, so it darkens the picture beneath it.
    Panel.FillImage = &AddImage(SkinItem, "MissingShare", Fill, Black.WithAlpha(0.85f));
    // Its centre is 70 below the square's lower edge, so the text hangs under the picture yet
    // scales with it.
    Panel.HeroPercent = &AddLabel(SkinItem, "HeroPercent", {{0, -70}, {300, 110}, Anchor::Bottom});
    Panel.SkinItemTransform = &SkinItem.GetTransform();
    Panel.SkinItemTransform->SetLocalScale(Vec3(0));

    // Without an id AddButton makes no caption. The plain label below takes that place, as its
    // text is written by code.
    Panel.AddPercentageButton = &AddButton(Part, "AddHeroPercentButton", OfferBox, {}, Palette::Ad);
    Panel.HeroPercentForAdText = &AddLabel(*Panel.AddPercentageButton, "Caption", Fill);
    Panel.SelectUnlockedHeroButton = &AddFollowUpButton(Part, "SelectHeroButton", "SID_SELECT_HERO");
    Panel.DontAddPercentageButton = &AddSkipButton(Part, "HeroNoThanksButton");
    Panel.Hero_NoThanks = &Panel.DontAddPercentageButton->GetTransform();
}

}  // namespace

// The pieces go straight into the frame, with no hidden parts between, so activating the popup
// shows the title and the offer but not yet the skip button.
UiTimesUpPanel& BuildTimesUpPanel(Transform& Parent) {
    auto& Panel = AddPopup<UiTimesUpPanel>(Parent, "TimesUpPanel", {860, 700});
    AddLocalisedLabel(*Panel.ScalableRect, "Title", TitleBox, "SID_TIMES_UP");
    Panel.AddTimeButton = &AddButton(*Panel.ScalableRect, "AddTimeButton", OfferBox, "SID_ADD_TIME", Palette::Ad);
    Panel.NoThanksButton = &AddSkipButton(*Panel.ScalableRect, "TimesUpNoThanksButton");
    return Panel;
}

// The parts do not depend on one another's order. All three are inactive, so opening the popup
// without activating one shows an empty frame.
UIGameOverPanel& BuildGameOverPanel(Transform& Parent) {
    auto& Panel = AddPopup<UIGameOverPanel>(Parent, "GameOverPanel", {920, 1560});
    BuildRevivePart(Panel);
    BuildRankingPart(Panel);
    BuildHeroPart(Panel);
    return Panel;
}

}  // namespace Gorvane::Content
