#include "engine/input/Input.h"

#include "engine/input/Joystick.h"
#include "engine/testing/Harness.h"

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
    for (const FCase& Case : {FCase{{0.3f, -0.4f}, {0.3f, -0.4f}}, FCase{{30, 40}, {0.6f, 0.8f}},
                              FCase{{0.05f, 0}, {0, 0}}, FCase{{0, 0}, {0, 0}}}) {
        Stick.SetDirection(Case.Tilt);
        EXPECT_EQ(Stick.GetDirection(), Case.Direction) << Case.Tilt.x;
    }
}

}  // namespace
}  // namespace Engine
