/*
 * Checks how a press, move and release travel from a screen point to a control: which graphic is
 * hit, which object takes the press and when a click follows. Tests build plates through the
 * fixture, then drive the pointer step by step through EventSystem or in whole gestures through
 * Finger. Results come from a click counter that the fixture's buttons share and from text
 * gathered by a Recorder. Both keep growing until a test resets them, so later expectations can
 * depend on earlier gestures.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Finger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Appends a word per pointer event, so one string comparison checks which events came, how often
// and in what order. Each word ends in a space, which expected strings must carry too.
struct Recorder final : Behaviour, IPointerHandler {
    std::string Heard;

    void OnPointerDown(const FPointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const FPointerEvent&) override { Heard += "up "; }
    void OnPointerExit(const FPointerEvent& Pointer) override { Heard += Pointer.bDragging ? "drag-exit " : "exit "; }
    void OnPointerClick(const FPointerEvent&) override { Heard += "click "; }
};

struct Touch : UiFixture {
    Object& Root = AddCanvas();
    EventSystem& Events = EventSystem::Get();
    int Clicks = 0;

    Button& AddButton(Object& Parent, Vec2 Position = Vec2(0)) {
        Button& Added = AddPlate(Parent, "Button", Position).AddComponent<Button>();
        Added.OnClick.Add([this] { ++Clicks; });
        return Added;
    }
};

TEST_F(Touch, TheTopmostGraphicIsHit) {
    Object& First = AddPlate(Root, "First");
    Object& Child = AddPlate(First, "Child");
    Object& Second = AddPlate(Root, "Second");
    AddPlate(AddCanvas(-1), "OnLowerCanvas");
    EXPECT_EQ(Events.HitTest(ScreenCenter), &Second);

    // Reordering First carries Child along, and Child is hit rather than First because children
    // lie above their parent.
    First.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Events.HitTest(ScreenCenter), &Child);

    Object& OnLaterCanvas = AddPlate(AddCanvas(), "OnLaterCanvas");
    EXPECT_EQ(Events.HitTest(ScreenCenter), &OnLaterCanvas);

    Object::DestroyImmediate(OnLaterCanvas.GetParent());
    EXPECT_EQ(Events.HitTest(ScreenCenter), &Child);
    EXPECT_EQ(Events.HitTest({0, 0}), nullptr);
}

// Each row changes one thing about a plate and the button inside it, and CanTap, Tap and the click
// count must agree on the outcome. A cover with alpha 0 still blocks, whereas a label, a disabled
// image or a cover with bBlocksRaycasts off lets the tap through.
TEST_F(Touch, WhatKeepsATapFromAButton) {
    struct FCase {
        const char* Name;
        bool bReaches;
        void (*Arrange)(Object& Group, Button& Control);
    };
    for (const FCase& Case : std::initializer_list<FCase>{
             {"plain", true, [](Object&, Button&) {}},
             {"icon on it", true, [](Object&, Button&B) { AddPlate(B.GetObject(), "Icon"); }},
             {"label over it", true,
              [](Object&G, Button&) { Object::Create("Label", &G.GetTransform()).AddComponent<Text>(); }},
             {"disabled cover", true,
              [](Object&G, Button&) { AddPlate(G, "Cover").GetComponent<Image>()->bEnabled = false; }},
             {"cover lets pass", true,
              [](Object&G, Button&) { AddPlate(G, "Cover").AddComponent<CanvasGroup>().bBlocksRaycasts = false; }},
             {"clear cover", false, [](Object&G, Button&) { AddPlate(G, "Cover").GetComponent<Image>()->Color.A = 0; }},
             {"not interactable", false, [](Object&, Button&B) { B.bInteractable = false; }},
             {"disabled", false, [](Object&, Button&B) { B.bEnabled = false; }},
             {"locked group", false, [](Object&G, Button&) { G.AddComponent<CanvasGroup>().bInteractable = false; }},
             {"group lets pass", false,
              [](Object&G, Button&) { G.AddComponent<CanvasGroup>().bBlocksRaycasts = false; }},
             {"inactive", false, [](Object&G, Button&) { G.SetActive(false); }},
             {"scaled away", false, [](Object&G, Button&) { G.GetTransform().SetLocalScale({0, 0, 1}); }},
             {"off screen", false, [](Object&G, Button&) {
                  // The centre moves from 540 to 1140, past the 1080 wide screen, although the
                  // plate's left 40 units are still on it.
                  G.GetTransform().SetLocalPosition({600, 0, 0});
              }}}) {
        SCOPED_TRACE(Case.Name);
        Object& Group = AddPlate(Root, "Group");
        Button& Control = AddButton(Group);
        Case.Arrange(Group, Control);

        EXPECT_EQ(Finger::CanTap("Button"), Case.bReaches);
        EXPECT_EQ(Finger::Tap(Control), Case.bReaches);
        EXPECT_EQ(std::exchange(Clicks, 0), Case.bReaches ? 1 : 0);
        // CanTap looks the control up by name, so a Button left from one row could answer for the
        // next.
        Object::DestroyImmediate(&Group);
    }
}

// The order of Names decides first and the order of controls second, and a control that cannot be
// tapped is passed over as if absent.
TEST_F(Touch, FindFirstTakesTheEarliestNameThatCanBeTappedAndItsFirstControl) {
    constexpr std::array<std::string_view, 3> Names{"Accept", "Later", "Close"};
    const auto AddControl = [](Object& Parent, std::string Name, Vec2 Position = Vec2(0)) -> Object& {
        return AddPlate(Parent, std::move(Name), Position).AddComponent<Button>().GetObject();
    };
    Object& Panel = AddPlate(Root, "Panel", {-300, 0});
    Object& CoveredAccept = AddControl(Panel, "Accept", {0, 300});
    AddPlate(Root, "Cover", {-300, 300});
    Object& FirstClose = AddControl(Panel, "Close", {0, -300});
    AddControl(Root, "Close", {300, -300});
    // Accept lies under Cover and no Later exists yet, so the third name decides, with the first
    // of its two controls.
    EXPECT_EQ(Finger::FindFirst(Names), &FirstClose);

    Object& Later = AddControl(AddPlate(Root, "Row", {300, 300}), "Later");
    EXPECT_EQ(Finger::FindFirst(Names), &Later);
    Object& Accept = AddControl(FirstClose, "Accept");
    EXPECT_EQ(Finger::FindFirst(Names), &Accept);
    EXPECT_EQ(Finger::Find("Accept"), &Accept);
    Accept.SetActive(false);
    // Panel now draws over Cover, which frees the Accept that was blocked at the start.
    Panel.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Finger::FindFirst(Names), &CoveredAccept);
    EXPECT_EQ(Finger::FindFirst({}), nullptr);
}

TEST_F(Touch, FindFirstMatchesNamesOfEveryLengthWholly) {
    // Longish is a prefix of Long, so comparing just a leading part would confuse the two.
    // Likewise Okay extends Ok and O shortens it, and neither may match.
    const std::string Long(70, 'L');
    const std::string Longish(64, 'L');
    const auto AddControl = [&](std::string Name, Vec2 Position) -> Object* {
        return &AddPlate(Root, std::move(Name), Position).AddComponent<Button>().GetObject();
    };
    Object* Ok = AddControl("Ok", {-300, 300});
    Object* LongControl = AddControl(Long, {300, 0});
    Object* LongishControl = AddControl(Longish, {-300, -300});
    struct FCase {
        std::vector<std::string_view> Names;
        Object* Expected;
    };
    for (const FCase& Case : {FCase{{Long}, LongControl}, FCase{{Longish}, LongishControl}, FCase{{"No", "Ok"}, Ok},
                              FCase{{"Okay", "O"}, nullptr}}) {
        SCOPED_TRACE(Case.Names.front().size());
        EXPECT_EQ(Finger::FindFirst(Case.Names), Case.Expected);
    }
}

TEST_F(Touch, AClickNeedsTheFingerLiftedOverThePressedObject) {
    struct FCase {
        std::vector<Vec2> Moves;
        const char* Heard;
    };
    Recorder& Listener = AddPlate(Root, "Plate").AddComponent<Recorder>();
    AddButton(Root, {300, 0});
    // The plate reaches 100 from the centre, so 50 stays on it and 300 leaves it for the button.
    // The pressed plate still gets the up there, but nobody gets a click. Returning before the
    // release restores the click.
    for (const FCase& Case : std::initializer_list<FCase>{{{{50, 0}}, "down up click "},
                                                          {{{300, 0}, {310, 0}}, "down exit up "},
                                                          {{{300, 0}, {0, 0}}, "down exit up click "}}) {
        Events.Press(ScreenCenter);
        for (const Vec2 Offset : Case.Moves) {
            Events.Move(ScreenCenter + Offset);
        }
        EXPECT_TRUE(Events.IsPressed());
        Events.Release();
        EXPECT_EQ(std::exchange(Listener.Heard, ""), Case.Heard);
        EXPECT_EQ(Events.GetPointerPosition(), ScreenCenter + Case.Moves.back());
    }
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Touch, ADisabledHandlerLeavesThePressToItsParent) {
    Recorder& Listener = AddPlate(AddButton(Root).GetObject(), "Plate").AddComponent<Recorder>();
    Finger::TapAt(ScreenCenter);
    EXPECT_EQ(Clicks, 0);

    Listener.SetEnabled(false);
    Finger::TapAt(ScreenCenter);
    EXPECT_EQ(Clicks, 1);
    // Heard was not reset, so the unchanged text shows that the second tap passed the disabled
    // listener by.
    EXPECT_EQ(Listener.Heard, "down up click ");
}

TEST_F(Touch, AControlMayVanishUnderTheFinger) {
    Button& Held = AddButton(Root);
    Events.Press(ScreenCenter);
    Object::Destroy(&Held.GetObject());
    Step();
    Events.Move(ScreenCenter + 5.f);
    Events.Release();
    EXPECT_EQ(Clicks, 0);

    Button& SelfDestroying = AddButton(Root);
    SelfDestroying.OnClick.Add([&] { Object::DestroyImmediate(&SelfDestroying.GetObject()); });
    // Added after the Button, this Recorder would be next to hear the click. The Button's handler
    // destroys the object first, so the click stops there, while down and up had already arrived.
    const Recorder& Later = SelfDestroying.GetObject().AddComponent<Recorder>();
    EXPECT_TRUE(Finger::Tap(SelfDestroying));
    EXPECT_EQ(Later.Heard, "down up ");
}

TEST_F(Touch, AToggleFlipsWithEveryClick) {
    Toggle& Switch = AddPlate(Root, "Switch").AddComponent<Toggle>();
    std::vector<bool> Changes;
    Switch.OnValueChanged.Add([&](bool bOn) { Changes.push_back(bOn); });
    Finger::Tap(Switch);
    // The first tap already turned it on, so this changes nothing and must not notify. The next
    // tap turns it off.
    Switch.SetOn(true);
    Finger::Tap(Switch);
    EXPECT_THAT(Changes, testing::ElementsAre(true, false));
}

TEST_F(Touch, DraggingAButtonScrollsItsListInsteadOfClicking) {
    ScrollRect& List = AddPlate(Root, "List", {0, 0}, {400, 200}).AddComponent<ScrollRect>();
    Object& Content = AddPlate(List.GetObject(), "Content", {0, 0}, {1000, 200});
    List.Content = &RectTransform::Of(Content);
    // At 0 the left edges meet, 200 left of the centre, so the 1000 wide content is centred 300 to
    // the right. Near then lies at the screen centre and Far at 250, beyond the window's edge at
    // 200.
    List.SetHorizontalNormalizedPosition(0);
    Button& Near = AddButton(Content, {-300, 0});
    Button& Far = AddButton(Content, {-50, 0});
    const Recorder& Listener = Near.GetObject().AddComponent<Recorder>();
    EXPECT_FALSE(Finger::CanTap(Far)) << "outside the window";

    Finger::Drag(ScreenCenter, ScreenCenter - Vec2(EventSystem::DragThreshold - 1, 0));
    EXPECT_EQ(std::exchange(Clicks, 0), 1);
    EXPECT_EQ(List.GetHorizontalNormalizedPosition(), 0);

    // Content is 600 wider than the window, so 150 of travel gives 150 / 600 = 0.25, the stretch
    // before the threshold included. Far moves from 250 to 100, inside the window.
    Finger::Drag(ScreenCenter, ScreenCenter - Vec2(150, 0));
    EXPECT_FLOAT_EQ(List.GetHorizontalNormalizedPosition(), 0.25f);
    EXPECT_TRUE(Finger::CanTap(Far));

    Finger::Drag(ScreenCenter - Vec2(150, 0), {-500, 960});
    EXPECT_FLOAT_EQ(List.GetHorizontalNormalizedPosition(), 1);
    // In the second drag the button moved along with the finger, hence no exit. In the third the
    // content stopped at its end while the finger went on, hence drag-exit. Neither drag ends in a
    // click.
    EXPECT_EQ(Listener.Heard, "down up click down up down drag-exit up ");
    EXPECT_EQ(Clicks, 0);
}

}  // namespace
}  // namespace Engine
