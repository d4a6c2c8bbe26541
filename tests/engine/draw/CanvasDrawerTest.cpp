/*
 * Builds small canvases, draws them, and checks the vertices, clips and texts in the resulting
 * list. Each plate gets a tint of its own, and the tint is then the key by which VerticesOf and
 * BoundsOf find it, so two plates in one test must not share a colour by accident. A test sets up
 * objects, calls DrawFrame and reads List; after any change it has to draw again. Several tests
 * also ask the EventSystem, since touches must agree with what is seen.
 */
#include "engine/draw/CanvasDrawer.h"

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/draw/DrawFixture.h"
#include "tests/engine/ui/UiFixture.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

struct CanvasDrawerTest : UiFixture, DrawReader {
    Object& Root = AddCanvas();

    // The plate must have an Image, as those from AddPlate do. The image is returned so that a
    // caller can go on to change it.
    static Image& Paint(Object& Plate, Color Tint) {
        Image& Shown = *Plate.GetComponent<Image>();
        Shown.Color = Tint;
        return Shown;
    }
    static FRect ScreenRectOf(const Object& Each) { return Each.GetComponent<RectTransform>()->GetScreenRect(); }

    // A window that clips what lies under it: a scroll view, or else a mask.
    Object& AddWindow(bool bScroll) {
        Object& Window = AddPlate(Root, "Window", Vec2(0), {400, 200});
        if (bScroll) {
            Window.AddComponent<ScrollRect>();
        } else {
            Window.AddComponent<RectMask>();
        }
        return Window;
    }
};

// The two rectangles are reached by different float sums, so a thousandth of a pixel is allowed
// between them.
void ExpectNear(const FRect& Actual, const FRect& Expected) {
    EXPECT_NEAR(Actual.Min.x, Expected.Min.x, 1e-3f);
    EXPECT_NEAR(Actual.Min.y, Expected.Min.y, 1e-3f);
    EXPECT_NEAR(Actual.Max.x, Expected.Max.x, 1e-3f);
    EXPECT_NEAR(Actual.Max.y, Expected.Max.y, 1e-3f);
}

TEST_F(CanvasDrawerTest, AnImageCoversItsScreenRectByItsFillAmount) {
    Object& Plate = AddPlate(Root, "Plate", {100, -50}, {300, 80});
    const FRect Rect = ScreenRectOf(Plate);
    for (const float Fill : {1.f, 0.5f, 0.25f}) {
        SCOPED_TRACE(Fill);
        Paint(Plate, Red).SetFillAmount(Fill);
        DrawFrame();
        // The fill keeps the left edge and the full height: at 0.25 a plate 300 wide shows its
        // left 75.
        ExpectNear(*BoundsOf(Red), {Rect.Min, {Rect.Min.x + Rect.GetSize().x * Fill, Rect.Max.y}});
        EXPECT_EQ(VerticesOf(Red).size(), 4U);
    }
    // An empty fill must leave no vertices at all, not a quad without width.
    Paint(Plate, Red).SetFillAmount(0);
    DrawFrame();
    EXPECT_FALSE(BoundsOf(Red));
}

TEST_F(CanvasDrawerTest, AnIconIsADiscOfItsColourInItsRect) {
    Object& Plate = AddPlate(Root, "Icon", {100, -50}, {80, 60});
    Paint(Plate, Red).Sprite = {"UI/Settings.png"};
    DrawFrame();
    // A plain plate has exactly four vertices, so more of them show that a rounder shape was
    // built. Its bounds must still reach all four sides of a rectangle that is not square.
    EXPECT_GT(VerticesOf(Red).size(), 4U);
    ExpectNear(*BoundsOf(Red), ScreenRectOf(Plate));
}

TEST_F(CanvasDrawerTest, ATurnedPlateIsDrawnTurned) {
    Object& Plate = AddPlate(Root, "Plate", Vec2(0), {400, 100});
    Paint(Plate, Red);
    Plate.GetTransform().SetLocalEulerAngles({0, 0, 90});
    DrawFrame();
    const FRect Drawn = *BoundsOf(Red);
    // A quarter turn swaps width and height, 400 by 100 becoming 100 by 400. The tolerance is
    // wider here because the turn adds rounding of its own.
    EXPECT_NEAR(Drawn.GetSize().x, 100, 1e-2f);
    EXPECT_NEAR(Drawn.GetSize().y, 400, 1e-2f);
}

// The screen point of each corner of the plate's rectangle, each taken through the transforms on its own.
std::array<Vec2, 4> CornersOneByOne(const Object& Plate, const Transform& Root,
                                    std::optional<CanvasDrawer::FBillboard> Billboard) {
    const FRect Local = Plate.GetComponent<RectTransform>()->GetRect();
    // Lower left, lower right, upper right, upper left: the order in which the drawn vertices are
    // compared.
    const Vec2 Points[] = {Local.Min, {Local.Max.x, Local.Min.y}, Local.Max, {Local.Min.x, Local.Max.y}};
    std::array<Vec2, 4> Corners;
    for (int Index = 0; Index < 4; ++Index) {
        const Vec3 World = Plate.GetTransform().TransformPoint({Points[Index], 0});
        // A billboard takes the point back into the root's own space, which cancels the root's
        // position, turn and scale, and then places it around the anchor. A point 10 units right
        // of the root lands at 517.3 + 10 * 3.7 = 554.3. Without a billboard, world units are
        // already pixels.
        Corners[Index] = Billboard
                             ? Billboard->Anchor + Billboard->PixelsPerUnit * Vec2(Root.InverseTransformPoint(World))
                             : Vec2(World);
    }
    return Corners;
}

TEST_F(CanvasDrawerTest, APlateLiesOnItsCornersPlacedOneByOneTurnedOrNot) {
    struct FCase {
        std::string_view What;
        Vec3 Scale;
        float Turn;
        std::optional<CanvasDrawer::FBillboard> Billboard;
        float RootTurn;
    };
    // Uneven numbers, here and in the cases, make sums taken in another order likely to differ in
    // their last bits.
    const CanvasDrawer::FBillboard Billboard{{517.3f, 941.1f}, 3.7f};
    // In the last case the two turns cancel in the world, yet the plate is still half a turn from
    // its root. Judging by the plate's world rotation alone would put its corners on the wrong
    // sides.
    const FCase Cases[] = {
        {"moved", Vec3(1), 0, std::nullopt, 0},
        {"scaled", {0.37f, 1.3f, 1}, 0, std::nullopt, 0},
        {"turned", {0.37f, 1.3f, 1}, 30, std::nullopt, 0},
        {"billboard", {0.37f, 1.3f, 1}, 0, Billboard, 0},
        {"billboard turned", {0.37f, 1.3f, 1}, 30, Billboard, 0},
        {"billboard on a turned root", {0.37f, 1.3f, 1}, 0, Billboard, 20},
        {"billboard on a root whose turn the plate undoes", {0.37f, 1.3f, 1}, -180, Billboard, 180},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // A billboard is drawn from a root of its own, outside the canvas; the other cases hang
        // under the canvas and are drawn with it.
        Object& Holder = Case.Billboard ? Object::Create("Label") : AddPlate(Root, "Holder", {13.3f, -7.1f});
        RectTransform::Of(Holder);
        Holder.GetTransform().SetLocalScale(Case.Scale);
        Holder.GetTransform().SetLocalEulerAngles({0, 0, Case.RootTurn});
        Object& Plate = AddPlate(Holder, "Plate", {31.7f, 19.9f}, {123.4f, 56.7f});
        Paint(Plate, Red);
        Plate.GetTransform().SetLocalEulerAngles({0, 0, Case.Turn});
        Step();

        FDrawList Drawn;
        DrawListBuilder Builder;
        Builder.Begin(Drawn, Application::GetScreenSize(), Black);
        CanvasDrawer().Draw(Case.Billboard ? Holder : Root, Builder, Case.Billboard);
        Builder.End();
        const std::array<Vec2, 4> Expected = CornersOneByOne(Plate, Holder.GetTransform(), Case.Billboard);
        ASSERT_GE(Drawn.Vertices.size(), 4U);
        // The holder can have vertices of its own, drawn first, so the plate's four are counted
        // from the end.
        const std::size_t First = Drawn.Vertices.size() - 4;
        for (std::size_t Index = 0; Index < 4; ++Index) {
            // Bits are compared, not nearness: whatever shorter way the drawer takes for an
            // upright plate has to give the same floats as the long one.
            EXPECT_TRUE(IsSameBits(Drawn.Vertices[First + Index].Position, Expected[Index])) << Index;
        }
        // Removed so that the next case does not draw this holder as well.
        Object::DestroyImmediate(&Holder);
    }
}

TEST_F(CanvasDrawerTest, CanvasGroupsFadeWhatLiesUnderThem) {
    Object& Group = AddPlate(Root, "Group");
    Paint(Group, Blue);
    Paint(AddPlate(Group, "Child"), Red.WithAlpha(0.8f));
    auto& Fader = Group.AddComponent<CanvasGroup>();

    Fader.Alpha = 0.5f;
    DrawFrame();
    // The group's alpha multiplies that of each image, 0.8 * 0.5 = 0.4, and applies to the group's
    // own image too.
    EXPECT_EQ(VerticesOf(Red.WithAlpha(0.4f)).size(), 4U);
    EXPECT_EQ(VerticesOf(Blue.WithAlpha(0.5f)).size(), 4U);

    // At zero the list has to stay empty, with no invisible quads added to it.
    Fader.Alpha = 0;
    DrawFrame();
    EXPECT_TRUE(List.Vertices.empty());
}

TEST_F(CanvasDrawerTest, HiddenGraphicsAndObjectsDrawNothing) {
    Object& Parent = AddPlate(Root, "Parent");
    Image& Shown = Paint(Parent, Blue);
    Object& Child = AddPlate(Parent, "Child");
    Paint(Child, Red);

    // Disabling the image hides that image alone and its child is still drawn, while making the
    // object inactive below hides the child as well.
    Shown.bEnabled = false;
    DrawFrame();
    EXPECT_FALSE(BoundsOf(Blue));
    EXPECT_TRUE(BoundsOf(Red));

    Parent.SetActive(false);
    DrawFrame();
    EXPECT_TRUE(List.Vertices.empty());
}

TEST_F(CanvasDrawerTest, AScrollViewOrAMaskClipsItsContentToItsWindow) {
    for (const bool bScroll : {true, false}) {
        SCOPED_TRACE(bScroll ? "scroll view" : "mask");
        Object& Window = AddWindow(bScroll);
        Object& Content = AddPlate(Window, "Content", Vec2(0), {1200, 200});
        if (bScroll) {
            // A scroll view has to be told what its content is; a mask takes whatever lies under
            // it.
            Window.GetComponent<ScrollRect>()->Content = Content.GetComponent<RectTransform>();
        }
        Paint(Content, Red);
        Object& Outside = AddPlate(Root, "Outside", {0, 500});
        Paint(Outside, Blue);
        DrawFrame();

        ExpectNear(BatchOf(VerticesOf(Red).front())->Clip, ScreenRectOf(Window));
        // The plate beside the window is drawn after it, so the clip must have gone back to the
        // whole screen by then.
        ExpectNear(BatchOf(VerticesOf(Blue).front())->Clip, {.Max = Application::GetScreenSize()});
        // The content keeps its full width in the vertices. It is the batch's clip that hides the
        // rest, not a cutting of the shape.
        EXPECT_GT(BoundsOf(Red)->GetSize().x, 400);
        // A point 500 right of the centre is within the content, which reaches 600, but outside
        // the window, which reaches 200. What is clipped away must not be touchable.
        EXPECT_EQ(EventSystem::Get().HitTest(ScreenCenter + Vec2(500, 0)), nullptr);
        Object::DestroyImmediate(&Window);
        Object::DestroyImmediate(&Outside);
    }
}

TEST_F(CanvasDrawerTest, AnEmptyWindowClipsNothingAndClipsContentOnceItHasSome) {
    const FRect Screen{.Max = Application::GetScreenSize()};
    for (const bool bScroll : {true, false}) {
        SCOPED_TRACE(bScroll ? "scroll view" : "mask");
        Object& Window = AddWindow(bScroll);
        Paint(Window, Blue);
        Object& After = AddPlate(Root, "After", {0, 500});
        Paint(After, White);
        DrawFrame();
        // With nothing under it, the window's own image is drawn with the screen's clip, and so is
        // the plate after it.
        ExpectNear(BatchOf(VerticesOf(Blue).front())->Clip, Screen);
        ExpectNear(BatchOf(VerticesOf(White).front())->Clip, Screen);

        // The same window gets its first child after it has been drawn, so its being empty must
        // not be remembered from the last frame.
        Paint(AddPlate(Window, "Content", Vec2(0), {1200, 200}), Red);
        DrawFrame();
        ExpectNear(BatchOf(VerticesOf(Red).front())->Clip, ScreenRectOf(Window));
        ExpectNear(BatchOf(VerticesOf(White).front())->Clip, Screen);
        Object::DestroyImmediate(&Window);
        Object::DestroyImmediate(&After);
    }
}

TEST_F(CanvasDrawerTest, CanvasesAreDrawnInTheOrderThatTheyAreTouched) {
    // Root and Later have the same default order, so the one made first is drawn first; the other
    // two are placed by their numbers.
    Object& Low = AddCanvas(-1);
    Object& High = AddCanvas(2);
    Object& Later = AddCanvas();
    for (auto [Canvas, Tint] : {std::pair{&Root, Red}, {&Low, Blue}, {&High, White}, {&Later, Black}}) {
        Paint(AddPlate(*Canvas, "Plate"), Tint);
    }
    DrawFrame();
    // A lower index in the vertex list means drawn earlier, and so lying further below.
    const auto FirstOf = [this](Color Tint) { return VerticesOf(Tint).front(); };
    EXPECT_LT(FirstOf(Blue), FirstOf(Red));
    EXPECT_LT(FirstOf(Red), FirstOf(Black));
    EXPECT_LT(FirstOf(Black), FirstOf(White));
    // The canvas drawn last lies on top, and is the one that takes the touch.
    EXPECT_EQ(EventSystem::Get().HitTest(ScreenCenter), &High.GetTransform().GetChild(0).GetObject());
}

TEST_F(CanvasDrawerTest, TextsKeepTheirContentSizeColourAndAlignment) {
    *Application::ScreenWidth = 540;
    *Application::ScreenHeight = 960;
    // Made after the screen size is set, so it is scaled for that size: one half, which turns the
    // font size of 40 into 20 below.
    Object& Scaled = AddCanvas();
    Object& Holder = AddPlate(Scaled, "Label", {0, 200}, {600, 120});
    Holder.GetComponent<Image>()->bEnabled = false;
    auto& Label = Holder.AddComponent<Text>();
    Label.SetText("Привет, 42");
    Label.FontSize = 40;
    Label.Color = Red;
    Label.Alignment = ETextAlign::UpperLeft;
    DrawFrame();

    const FDrawText* Drawn = FindText("Привет, 42");
    ASSERT_TRUE(Drawn);
    ExpectNear(Drawn->Rect, ScreenRectOf(Holder));
    EXPECT_FLOAT_EQ(Drawn->FontSize, 20);
    EXPECT_EQ(Drawn->Tint, Red);
    EXPECT_EQ(Drawn->Align, ETextAlign::UpperLeft);

    // A size of zero means that the text is fitted to its box. The box is 120 units high, 60
    // pixels at this scale, and the size may not pass that.
    Label.FontSize = 0;
    DrawFrame();
    EXPECT_GT(FindText("Привет, 42")->FontSize, 10);
    EXPECT_LE(FindText("Привет, 42")->FontSize, ScreenRectOf(Holder).GetSize().y);
}

struct FFitCase {
    std::string_view Content;
    Vec2 Box;
    // What is drawn, with the line breaks that fitting chose.
    std::string_view Drawn;
    // The least font size, in units of the box.
    float LeastSize;
};

TEST_F(CanvasDrawerTest, AFittedTextTooLongForOneLineIsBrokenAtSpacesIntoLargerLines) {
    // The cases cover a text that gains two breaks, one that stays whole, one that gains a single
    // break, one that keeps the break it was written with, and one that has no space to break at
    // and can only shrink.
    const FFitCase Cases[] = {
        {"To play, please accept our Terms of Use and read our Privacy Policy.",
         {800, 320},
         "To play, please accept\nour Terms of Use and\nread our Privacy Policy.",
         50},
        {"Start bigger", {470, 160}, "Start bigger", 60},
        {"Enjoying the game? Please rate us!", {700, 200}, "Enjoying the game?\nPlease rate us!", 60},
        {"Two\nlines as written", {800, 320}, "Two\nlines as written", 60},
        {"Unbreakable_name_that_is_long", {300, 300}, "Unbreakable_name_that_is_long", 17},
    };
    // The size given here does not matter, as each case sets its own box. FontSize is left alone,
    // which leaves the text fitted.
    Object& Holder = AddPlate(Root, "Label", Vec2(0), Vec2(1));
    Holder.GetComponent<Image>()->bEnabled = false;
    auto& Label = Holder.AddComponent<Text>();
    for (const FFitCase& Case : Cases) {
        SCOPED_TRACE(Case.Content);
        Holder.GetComponent<RectTransform>()->SetSizeDelta(Case.Box);
        Label.SetText(Case.Content);
        DrawFrame();
        ASSERT_EQ(List.Texts.size(), 1U);
        EXPECT_EQ(List.Texts[0].Content, Case.Drawn);
        EXPECT_GE(List.Texts[0].FontSize, Case.LeastSize);
        ExpectNear(List.Texts[0].Rect, ScreenRectOf(Holder));
    }
}

// A drawer that has drawn the labels before keeps their fits; one that never has fits them anew.
TEST_F(CanvasDrawerTest, KeptFitsAgreeWithFreshOnesAsTextsAndBoxesChange) {
    // The stretched label takes its size from the panel, so its box can change without anything
    // being set on the label itself.
    Object& Panel = AddPlate(Root, "Panel", Vec2(0), {800, 320});
    Object& Stretched = AddPlate(Panel, "Stretched");
    RectTransform::Of(Stretched).Stretch();
    Object& Fixed = AddPlate(Root, "Fixed", {0, 400}, {800, 320});
    for (Object* Holder : {&Stretched, &Fixed}) {
        Holder->GetComponent<Image>()->bEnabled = false;
        Holder->AddComponent<Text>().SetText("Enjoying the game? Please rate us!");
    }
    Text& Inner = *Stretched.GetComponent<Text>();
    Text& Outer = *Fixed.GetComponent<Text>();
    struct FChange {
        std::string_view What;
        std::function<void()> Apply;
    };
    // The changes add up, each one starting from what the last one left. The first changes
    // nothing, so kept fits are used as they are, and the last puts the fixed label back to its
    // first text and box.
    const FChange Changes[] = {
        {"nothing", [] {}},
        {"content", [&] { Inner.SetText("To play, please accept our Terms of Use and read our Privacy Policy."); }},
        {"own box",
         [&] {
             RectTransform::Of(Fixed).SetSizeDelta({300, 300});
         }},
        {"parent box",
         [&] {
             // Only the panel is resized here; the kept fit of the label inside it has to notice
             // all the same.
             RectTransform::Of(Panel).SetSizeDelta({470, 160});
         }},
        {"same content again",
         [&] { Inner.SetText("To play, please accept our Terms of Use and read our Privacy Policy."); }},
        {"number", [&] { Outer.SetNumber(1234567); }},
        {"content and box back",
         [&] {
             Outer.SetText("Enjoying the game? Please rate us!");
             RectTransform::Of(Fixed).SetSizeDelta({800, 320});
         }},
    };
    for (const FChange& Change : Changes) {
        SCOPED_TRACE(Change.What);
        Change.Apply();
        Step();
        DrawFrame();
        // Made anew on each pass, so it has no fits from earlier changes to fall back on.
        DrawReader Fresh;
        Fresh.DrawFrame();
        ASSERT_EQ(List.Texts.size(), 2U);
        ASSERT_EQ(Fresh.List.Texts.size(), 2U);
        for (int Index = 0; Index < 2; ++Index) {
            EXPECT_EQ(List.Texts[Index].Content, Fresh.List.Texts[Index].Content);
            // A kept size has to be the very float that a new fit gives, not merely close to it.
            EXPECT_TRUE(IsSameBits(List.Texts[Index].FontSize, Fresh.List.Texts[Index].FontSize));
        }
    }
}

TEST_F(CanvasDrawerTest, ASliderShowsItsValueOverItsPlate) {
    Object& Bar = AddPlate(Root, "Bar", Vec2(0), {400, 40});
    auto& Value = Bar.AddComponent<Slider>();
    Value.SetValue(0.5f);
    DrawFrame();
    const std::vector<int> Plate = VerticesOf(White);
    ASSERT_EQ(Plate.size(), 4U);
    // Four vertices for the plate and four for the fill. The plate is drawn first, so the fill
    // starts at index 4.
    ASSERT_EQ(List.Vertices.size(), 8U);
    // Indices 4 and 5 are the two ends of one horizontal edge of the fill. With a margin of 6 on
    // each side, half the value gives (400 - 12) * 0.5 = 194.
    const float FillWidth = List.Vertices[5].Position.x - List.Vertices[4].Position.x;
    EXPECT_NEAR(FillWidth, (400 - 2 * 6) * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Engine
