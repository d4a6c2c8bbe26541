/*
 * Builds a scrolling window around a row that starts without cards. The chooser gets the card
 * template and the row to put cards in. Each instance then places itself by its sibling index and
 * widens the row, so the scrolled content grows with the cards. This works only if cards are
 * appended one by one and are the row's sole children.
 */
#include "content/ui/HeroCarousel.h"

#include "engine/ui/ScrollRect.h"
#include "ui/screens/lobby/UIHeroView.h"
#include "ui/screens/lobby/UIHeroesChooser.h"

using namespace Engine;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

constexpr Vec2 CardSize{180, 240};
// Narrow enough for the card being unlocked to be in view wherever the carousel opens.
constexpr float CardPitch = 200;

// A card takes the next place in its row and widens the row to hold it.
void AppendToRow(Object& Card) {
    // The third card has index 2, so the row becomes 600 wide and the card is centred at 500,
    // spanning 410 to 590. Neighbours are 20 apart.
    const float RowWidth = CardPitch * static_cast<float>(Card.GetTransform().GetSiblingIndex() + 1);
    RectTransform::Of(*Card.GetParent()).SetSizeDelta({RowWidth, CardSize.y});
    Place(Card, {{RowWidth - CardPitch / 2, 0}, CardSize, Anchor::Left});
}

void BuildHeroCard(Object& Root) {
    AppendToRow(Root);
    constexpr FBox IconBox{{0, 30}, {160, 160}};
    auto& Card = Root.AddComponent<UIHeroView>();
    Card.MainButton = &MakeButton(Root);
    Card.MainImage = &AddImage(Root, "Icon", IconBox);
    // Shares the icon's box and is added after it, so it covers the icon while it is shown.
    Card.ClosedImage = &AddImage(Root, "ClosedIcon", IconBox, Black);
    Card.SkinPercentText = &AddLabel(Root, "Percent", IconBox);
    Card.SkinPercentText->GetObject().SetActive(false);
    Card.AdButton = &AddButton(Root, "HeroAdButton", {{0, 35}, {160, 70}, Anchor::Bottom}, "SID_FREE", Palette::Ad);
}

}  // namespace

UIHeroesChooser& BuildHeroCarousel(Object& Parent, const FBox& Box) {
    Image& Window = AddImage(Parent, "HeroCarousel", Box, Palette::Plate);
    // Lets a drag that starts between the cards reach the window.
    Window.bRaycastTarget = true;
    RectTransform& Row = RectTransform::Of(AddRect(Window, "Cards", {.Anchor = Anchor::Left}));
    // With its pivot at the left, the row grows only to the right, so widening it does not shift
    // the cards already placed.
    Row.SetPivot(Anchor::Left);

    auto& Chooser = Window.GetObject().AddComponent<UIHeroesChooser>();
    Chooser.HeroViewPrefab = Template("BP_HeroView", BuildHeroCard);
    Chooser.Parent = &Row.GetTransform();
    Chooser.ScrollRect = &Window.GetObject().AddComponent<ScrollRect>();
    Chooser.ScrollRect->Content = &Row;
    return Chooser;
}

}  // namespace Gorvane::Content
