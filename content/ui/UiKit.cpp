/*
 * Creates the objects and components that screens are made of. Nearly everything goes through
 * AddRect, which creates a child and lays it out with Place; images, labels and buttons then add
 * components to that child. Popups and show/hide elements are set up on top of these, and start
 * inactive. The order of calls matters where a helper reads what an earlier one left, such as a
 * position, a caption or a popup's frame.
 */
#include "content/ui/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "foundation/core/Constants.h"
#include "foundation/locale/LocaleText.h"
#include "ui/framework/ButtonAnimation.h"
#include "ui/framework/ButtonClickSound.h"
#include "ui/framework/UIShowHideElement.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content::UiKit {
namespace {

// The target is inactive before the element is added, so the callers can finish its settings while
// it is hidden. OutBack overshoots the end value a little before it settles.
UIShowHideElement& MakeHidden(Object& Target) {
    Target.SetActive(false);
    auto& Element = Target.AddComponent<UIShowHideElement>();
    Element.Ease = EEase::OutBack;
    return Element;
}

}  // namespace

Object& AddCanvas(std::string Name, int SortingOrder) {
    Object& Root = Object::Create(std::move(Name));
    auto& Added = Root.AddComponent<Canvas>();
    Added.SortingOrder = SortingOrder;
    Added.FitScreen();
    return Root;
}

Object& AddMainCanvas() {
    Object& Root = AddCanvas("MainCanvas");
    Root.SetTag(Constants::Tags::MainCanvas);
    return Root;
}

Object& AddSafeArea(FNode Parent) {
    return AddRect(Parent, "SafeArea").AddComponent<SafeArea>().GetObject();
}

RectTransform& Place(FNode Target, const FBox& Box) {
    RectTransform& Rect = RectTransform::Of(Target.Object);
    // A stretched box ignores its position, size and anchor.
    if (Box.bStretch) {
        Rect.Stretch();
        return Rect;
    }
    // With both anchors on one point the size delta is the full size, not an addition to the
    // parent's.
    Rect.SetAnchors(Box.Anchor, Box.Anchor);
    Rect.SetSizeDelta(Box.Size);
    Rect.SetAnchoredPosition(Box.Position);
    return Rect;
}

Object& AddRect(FNode Parent, std::string Name, const FBox& Box) {
    return Place(Object::Create(std::move(Name), &Parent.Object.GetTransform()), Box).GetObject();
}

Image& AddImage(FNode Parent, std::string Name, const FBox& Box, Color Color) {
    auto& Picture = AddRect(Parent, std::move(Name), Box).AddComponent<Image>();
    Picture.Color = Color;
    Picture.bRaycastTarget = false;
    return Picture;
}

Image& AddIcon(FNode Parent, std::string Name, const FBox& Box, std::string SpriteAddress, Color Color) {
    Image& Icon = AddImage(Parent, std::move(Name), Box, Color);
    Icon.Sprite = {std::move(SpriteAddress)};
    return Icon;
}

Text& AddLabel(FNode Parent, std::string Name, const FBox& Box, std::string_view Text) {
    // The parameter Text hides the type of that name, hence the qualified Engine::Text.
    auto& Label = AddRect(Parent, std::move(Name), Box).AddComponent<Engine::Text>();
    Label.SetText(Text);
    return Label;
}

Text& AddLocalisedLabel(FNode Parent, std::string Name, const FBox& Box, std::string_view Sid) {
    // The id is written as the label's text, the one place where it is left for LocaleText, so it
    // must be there before the component is added.
    Text& Label = AddLabel(Parent, std::move(Name), Box, Sid);
    Label.GetObject().AddComponent<LocaleText>();
    return Label;
}

Slider& AddSlider(FNode Parent, std::string Name, const FBox& Box) {
    // The plate comes from AddImage and so does not catch touches itself.
    return AddImage(Parent, std::move(Name), Box, Palette::Plate).GetObject().AddComponent<Slider>();
}

Button& AddButton(FNode Parent, std::string Name, const FBox& Box, std::string_view CaptionSid, Color Color) {
    Button& Added = MakeButton(AddRect(Parent, std::move(Name), Box), Color);
    if (!CaptionSid.empty()) {
        AddLocalisedLabel(Added, "Caption", Fill, CaptionSid);
    }
    return Added;
}

void PlaceCaption(Button& Target, const FBox& Box) {
    // The button must have a child named "Caption", which AddButton makes only when it gets an id.
    Place(Target.GetTransform().FindChild("Caption")->GetObject(), Box);
}

Button& MakeButton(FNode Target, Color Color) {
    // The image is added directly rather than by AddImage, which would switch off the touches that
    // a button needs.
    Target.Object.AddComponent<Image>().Color = Color;
    auto& Added = Target.Object.AddComponent<Button>();
    // Some buttons awake at scale 0 and grow in; that must not become their rest scale.
    auto& Feedback = Target.Object.AddComponent<ButtonAnimation>();
    Feedback.bSetStartScale = true;
    Feedback.startScale = Vec3(1);
    Target.Object.AddComponent<ButtonClickSound>();
    return Added;
}

void BuildPopupFrame(PopupPanel& Popup, Vec2 FrameSize) {
    Place(Popup, Fill);
    Popup.Background = &AddImage(Popup, "Background", Fill, Black.WithAlpha(0));
    // The backdrop is fully transparent at first but still has to stop touches from reaching what
    // lies behind the popup. The frame's own image lets them through to it.
    Popup.Background->bRaycastTarget = true;
    Object& Frame = AddImage(Popup, "Frame", {.Size = FrameSize}, Palette::Plate).GetObject();
    Popup.ScalableRect = &RectTransform::Of(Frame);
    // The group sits on the frame, so fading it affects the content and not the backdrop.
    Popup.InnerCGroup = &Frame.AddComponent<CanvasGroup>();
}

Button& AddCloseButton(PopupPanel& Popup) {
    // The popup needs its frame already. The button's centre is 70 in from both edges, which
    // leaves a margin of 20.
    Button& Close = AddButton(*Popup.ScalableRect, "CloseButton", {{-70, -70}, {100, 100}, Anchor::TopRight});
    AddLabel(Close, "Cross", Fill, "X");
    Popup.CloseButton = &Close;
    return Close;
}

UIShowHideElement& MakeSliding(FNode Target, Vec2 HiddenOffset) {
    UIShowHideElement& Element = MakeHidden(Target.Object);
    RectTransform& Rect = RectTransform::Of(Target.Object);
    Element.bMove = true;
    Element.ShownPosition = Rect.GetAnchoredPosition();
    // A target at (0, -480) with the offset (0, 600) hides at (0, 120).
    Element.HiddenPosition = Element.ShownPosition + HiddenOffset;
    // Starts at the hidden place, so that the first showing does not begin where it should end.
    Rect.SetAnchoredPosition(Element.HiddenPosition);
    return Element;
}

UIShowHideElement& MakeGrowing(FNode Target) {
    UIShowHideElement& Element = MakeHidden(Target.Object);
    Element.bScale = true;
    Target.Object.GetTransform().SetLocalScale(Element.HiddenScale);
    return Element;
}

}  // namespace Gorvane::Content::UiKit
