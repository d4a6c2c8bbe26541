/*
 * Checks where rectangles land on screen and that bars keep their values in range. The layout
 * tests put plates under a canvas that fills the screen, 1080 by 1920 unless a test changes it,
 * and compare the result with coordinates worked out from anchors, pivot, size and position.
 */
#include "engine/core/Application.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

struct Layout : UiFixture {
    static void ExpectOnScreen(Object& Node, FRect Expected) {
        const FRect Actual = RectTransform::Of(Node).GetScreenRect();
        EXPECT_NEAR(glm::distance(Actual.Min, Expected.Min), 0, 0.01f) << Actual.Min.x << ", " << Actual.Min.y;
        EXPECT_NEAR(glm::distance(Actual.Max, Expected.Max), 0, 0.01f) << Actual.Max.x << ", " << Actual.Max.y;
    }
};

TEST_F(Layout, AnchorsPivotAndSizePlaceARectangle) {
    struct FCase {
        Vec2 AnchorMin, AnchorMax, Pivot, Size, Position;
        FRect Expected;
    };
    Object& Root = AddCanvas();
    for (const FCase& Case : std::initializer_list<FCase>{
             {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {200, 100}, {10, 20}, {{450, 930}, {650, 1030}}},
             {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {{10, 1800}, {210, 1900}}},
             {{0, 0}, {1, 0}, {0.5, 0}, {-80, 100}, {0, 30}, {{40, 30}, {1040, 130}}},
             {{0, 0}, {1, 1}, {0.25, 0.75}, {0, 0}, {0, 0}, {{0, 0}, {1080, 1920}}}}) {
        Object& Plate = AddPlate(Root, "Plate", Case.Position, Case.Size);
        // Position and size were set before the anchors, and the rows rely on both numbers keeping
        // their value under the new ones. In the third row a size of -80 on a stretched width
        // gives 1080 - 80 = 1000, from 40 to 1040.
        RectTransform::Of(Plate).SetAnchors(Case.AnchorMin, Case.AnchorMax);
        RectTransform::Of(Plate).SetPivot(Case.Pivot);
        ExpectOnScreen(Plate, Case.Expected);
    }
}

TEST_F(Layout, AnchoredAndLocalPositionAreOneValue) {
    Object& Plate = AddPlate(AddCanvas(), "Plate");
    RectTransform& Rect = RectTransform::Of(Plate);
    Rect.SetAnchors({0, 0}, {0, 0});

    Plate.GetTransform().SetLocalPosition({0, 430, 5});
    // Local position counts from the parent's centre, anchored position from its lower left corner
    // here, so (0, 430) reads as (540, 960 + 430). The way back must leave z at 5.
    EXPECT_EQ(Rect.GetAnchoredPosition(), Vec2(540, 1390));

    Rect.SetAnchoredPosition({40, 60});
    EXPECT_EQ(Plate.GetTransform().GetLocalPosition(), Vec3(-500, -900, 5));
    EXPECT_EQ(Plate.GetTransform().GetPosition(), Vec3(40, 60, 5));
}

TEST_F(Layout, DescendantsFollowAResizedAncestor) {
    Object& Frame = AddPlate(AddCanvas(), "Frame");
    Object& Inner = AddPlate(Frame, "Inner");
    RectTransform::Of(Inner).Stretch();
    Object& Corner = AddPlate(Inner, "Corner", {-10, -10}, {20, 20});
    RectTransform::Of(Corner).SetAnchors({1, 1}, {1, 1});

    RectTransform::Of(Frame).SetSizeDelta({400, 600});
    // Frame's upper right corner is now (540 + 200, 960 + 300) = (740, 1260), which Corner follows
    // through the stretched Inner.
    ExpectOnScreen(Corner, {{720, 1240}, {740, 1260}});
}

TEST_F(Layout, AnotherScreenScalesTheCanvasAndTheSafeAreaAvoidsItsInsets) {
    Application::ScreenWidth = 540;
    Application::ScreenHeight = 1200;
    SafeArea::DeviceInsets = {.Bottom = 20, .Top = 100};
    Object& Area = AddPlate(AddCanvas(), "Area");
    Object& Title = AddPlate(Area, "Title", {0, -100}, {1080, 200});
    RectTransform::Of(Title).SetAnchors({0.5, 1}, {0.5, 1});

    Area.AddComponent<SafeArea>();
    // Insets are screen pixels, while canvas units scale by 540 / 1080 = 0.5. Title's 200 units
    // therefore take 100 pixels below the safe top at 1200 - 100 = 1100.
    ExpectOnScreen(Area, {{0, 20}, {540, 1100}});
    ExpectOnScreen(Title, {{0, 1000}, {540, 1100}});
}

TEST_F(Layout, BarsHoldTheirValueInRange) {
    Object& Plate = AddPlate(AddCanvas(), "Plate");
    Image& Picture = *Plate.GetComponent<Image>();
    Picture.SetFillAmount(-0.25f);
    EXPECT_EQ(Picture.GetFillAmount(), 0);

    Slider& Bar = Plate.AddComponent<Slider>();
    Bar.SetMaxValue(30);
    Bar.SetMinValue(10);
    EXPECT_EQ(Bar.GetValue(), 10);
    Bar.SetValue(25);
    EXPECT_EQ(Bar.GetNormalizedValue(), 0.75f);
    // This leaves an empty range: the value drops from 25 to 10, and the normalized value must be
    // 0 rather than 0 / 0.
    Bar.SetMaxValue(10);
    EXPECT_EQ(Bar.GetValue(), 10);
    EXPECT_EQ(Bar.GetNormalizedValue(), 0);
}

}  // namespace
}  // namespace Engine
