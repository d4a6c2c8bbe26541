/*
 * Drives held keys and the on-screen stick through the calls that feed them, then reads back held
 * state, direction and clicks. The key test and the plain tilt test build their own Harness. The
 * pointer tests share a fixture with the stick and a button on one canvas, and each of their
 * presses is released before the test ends.
 */
#include "engine/input/Input.h"

#include "engine/input/Joystick.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Input, KeysAreHeldAcrossFramesButNotAcrossRuns) {
    Harness Game;
    Input::SetKeyHeld(EKey::W, true);
    Input::SetKeyHeld(EKey::D, true);
    Input::SetKeyHeld(EKey::D, false);
    Game.Step(3);
    EXPECT_TRUE(Input::IsKeyHeld(EKey::W));
    EXPECT_FALSE(Input::IsKeyHeld(EKey::D));

    Game.Restart();
    EXPECT_FALSE(Input::IsKeyHeld(EKey::W));
}

TEST(Joystick, TiltIsCutAtTheRimAndIgnoredInTheDeadZone) {
    Harness Game;
    Joystick& Stick = Object::Create("Stick").AddComponent<Joystick>();
    Stick.DeadZone = 0.1f;
    struct FCase {
        Vec2 Tilt, Direction;
    };
    // The second tilt has length 50, so only its direction is left: 30/50 and 40/50 give 0.6 and
    // 0.8. The first has length 0.5 and passes unchanged, while 0.05 lies under the dead zone of
    // 0.1 and reads as zero.
    for (const FCase& Case : {FCase{{0.3f, -0.4f}, {0.3f, -0.4f}}, FCase{{30, 40}, {0.6f, 0.8f}},
                              FCase{{0.05f, 0}, {0, 0}}, FCase{{0, 0}, {0, 0}}}) {
        Stick.SetDirection(Case.Tilt);
        EXPECT_EQ(Stick.GetDirection(), Case.Direction) << Case.Tilt.x;
    }
}

// A match's screen: a button over the stick's layer.
struct FloatingStick : UiFixture {
    Object& Root = AddCanvas();
    Joystick& Stick = Object::Create("Stick", &Root.GetTransform()).AddComponent<Joystick>();
    Button& Pause = AddPlate(Root, "Pause", {300, 600}).AddComponent<Button>();
    int Clicks = 0;

    FloatingStick() {
        Pause.OnClick.Add([this] { ++Clicks; });
    }
};

TEST_F(FloatingStick, ADragOutsideAButtonTiltsTheStickFromWhereItWentDown) {
    Stick.Radius = 100;
    Pointer::Press({200, 300});
    EXPECT_TRUE(Stick.IsHeld());
    EXPECT_EQ(Stick.GetDirection(), Vec2(0));

    Pointer::Move({230, 340});
    // The offset from the press is (30, 40), and the radius of 100 scales it to (0.3, 0.4).
    EXPECT_EQ(Stick.GetDirection(), Vec2(0.3f, 0.4f));
    // This is 200 above or below the press on one axis, twice the radius, so the length is cut
    // from 2 to 1.
    Pointer::Move({200, 100});
    EXPECT_EQ(Stick.GetDirection(), Vec2(0, -1)) << "cut at the rim";
    Step(5);
    EXPECT_EQ(Stick.GetDirection(), Vec2(0, -1)) << "held across frames";

    Pointer::Release();
    EXPECT_FALSE(Stick.IsHeld());
    EXPECT_EQ(Stick.GetDirection(), Vec2(0));
}

TEST_F(FloatingStick, APressOnAButtonClicksItAndLeavesTheStickAlone) {
    // The plate's position counts from the middle of the screen, so the press needs ScreenCenter
    // added.
    const Vec2 OnPause = ScreenCenter + Vec2(300, 600);
    Pointer::Press(OnPause);
    Pointer::Move(OnPause + Vec2(5, 0));
    Pointer::Release();
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Stick.IsHeld());

    Pointer::Press(OnPause);
    // The pointer goes 300 away from the button while still down, and the stick must not take over
    // the drag halfway.
    Pointer::Move(OnPause - Vec2(0, 300));
    EXPECT_EQ(Stick.GetDirection(), Vec2(0));
    Pointer::Release();
}

TEST_F(FloatingStick, AnInactiveStickIsNotHeld) {
    Stick.GetObject().SetActive(false);
    Pointer::Press({200, 300});
    Pointer::Move({300, 300});
    EXPECT_FALSE(Stick.IsHeld());
    EXPECT_EQ(Stick.GetDirection(), Vec2(0));
    Pointer::Release();
}

}  // namespace
}  // namespace Engine
