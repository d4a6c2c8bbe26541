#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/PopupPanel.h"

#include <string>
#include <string_view>

namespace Larkspur {
class UIShowHideElement;
}

// The pieces that every screen is built from, laid out for a 1080 x 1920 screen with y pointing up.
// Only buttons and popups stop touches; images and labels let them through.
namespace Gorvane::Content::UiKit {

// Points of the parent's rectangle.
namespace Anchor {
inline constexpr Engine::Vec2 Center{0.5f, 0.5f};
inline constexpr Engine::Vec2 Left{0, 0.5f};
inline constexpr Engine::Vec2 Right{1, 0.5f};
inline constexpr Engine::Vec2 Top{0.5f, 1};
inline constexpr Engine::Vec2 TopLeft{0, 1};
inline constexpr Engine::Vec2 TopRight{1, 1};
inline constexpr Engine::Vec2 Bottom{0.5f, 0};
}  // namespace Anchor

namespace Palette {
inline constexpr Engine::Color Plate{0.13f, 0.16f, 0.27f, 1};
inline constexpr Engine::Color Confirm{0.29f, 0.75f, 0.31f, 1};
inline constexpr Engine::Color Ad{0.98f, 0.62f, 0.13f, 1};
inline constexpr Engine::Color Neutral{0.38f, 0.44f, 0.58f, 1};
inline constexpr Engine::Color Gold{1, 0.84f, 0.2f, 1};
}  // namespace Palette

// Where a piece lies: its centre, measured from a point of its parent, and its size.
struct FBox {
    Engine::Vec2 Position{0};
    Engine::Vec2 Size{0};
    Engine::Vec2 Anchor = Anchor::Center;
    bool bStretch = false;
};
// Covers the parent.
inline constexpr FBox Fill{.bStretch = true};

// An object, given as itself or as any of its components.
struct FNode {
    FNode(Engine::Object& Itself) : Object(Itself) {}
    FNode(const Engine::Component& Part) : Object(Part.GetObject()) {}

    Engine::Object& Object;
};

Engine::Object& AddCanvas(std::string Name, int SortingOrder = 0);
// The scene's canvas that the panel manager and a change of language look for.
Engine::Object& AddMainCanvas();
// A child that covers the part of the screen clear of notches and system bars.
Engine::Object& AddSafeArea(FNode Parent);

// Gives an existing object, such as a template's root, its rectangle.
Engine::RectTransform& Place(FNode Target, const FBox& Box);
Engine::Object& AddRect(FNode Parent, std::string Name, const FBox& Box = Fill);

Engine::Image& AddImage(FNode Parent, std::string Name, const FBox& Box, Engine::Color Color = Engine::White);
// Drawn as a disc of its colour.
Engine::Image& AddIcon(FNode Parent, std::string Name, const FBox& Box, std::string SpriteAddress,
                       Engine::Color Color = Engine::White);
// For a text that code writes.
Engine::Text& AddLabel(FNode Parent, std::string Name, const FBox& Box, std::string_view Text = {});
// Shows the text of a "SID_" id in the player's language.
Engine::Text& AddLocalisedLabel(FNode Parent, std::string Name, const FBox& Box, std::string_view Sid);
Engine::Slider& AddSlider(FNode Parent, std::string Name, const FBox& Box);

// A plate with press feedback and the click sound; with an id, a localised caption too. It rests at scale 1.
Engine::Button& AddButton(FNode Parent, std::string Name, const FBox& Box, std::string_view CaptionSid = {},
                          Engine::Color Color = Palette::Neutral);
// Moves a button's caption into a part of it, to leave room for what else it shows.
void PlaceCaption(Engine::Button& Target, const FBox& Box);
// Makes such a button of an object that has its rectangle already.
Engine::Button& MakeButton(FNode Target, Engine::Color Color = Palette::Neutral);

// Makes the popup's object cover its parent, with a backdrop and a centred frame; ScalableRect is that frame, the
// parent of the content. For a popup at a template's root.
void BuildPopupFrame(Larkspur::PopupPanel& Popup, Engine::Vec2 FrameSize);
// A closed popup of the scene, which can be shown again and again.
template <class TPopup = Larkspur::PopupPanel>
TPopup& AddPopup(FNode Parent, std::string Name, Engine::Vec2 FrameSize) {
    Engine::Object& Root = AddRect(Parent, std::move(Name));
    Root.SetActive(false);
    TPopup& Popup = Root.AddComponent<TPopup>();
    Popup.DeleteOnClose = false;
    BuildPopupFrame(Popup, FrameSize);
    return Popup;
}
// Sets the popup's CloseButton: one named "CloseButton" in the frame's top right corner.
Engine::Button& AddCloseButton(Larkspur::PopupPanel& Popup);

// Both leave the target hidden and inactive. It slides in to where it lies now, or grows from nothing to scale 1.
Larkspur::UIShowHideElement& MakeSliding(FNode Target, Engine::Vec2 HiddenOffset);
Larkspur::UIShowHideElement& MakeGrowing(FNode Target);

}  // namespace Gorvane::Content::UiKit
