/*
 * Pushes the player against the borders of the arena and checks that it stays inside, slides along
 * a wall, and can always walk away again. Walk sets the joystick, runs the frames and returns the
 * distance covered, while Put places the player for each case. The last test does the same with a
 * prop that reappears on top of the player.
 */
#include "content/props/Props.h"
#include "engine/core/Random.h"
#include "engine/input/Joystick.h"
#include "match/arena/Breakable.h"
#include "match/arena/Environment.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"
#include "tests/support/EmptyFieldFixture.h"

namespace Gorvane {
namespace {

using namespace Engine;

struct ArenaBoundsTest : EmptyFieldFixture {
    static constexpr Vec2 Min = Environment::AreaMin;
    static constexpr Vec2 Max = Environment::AreaMax;

    void SetUp() override {
        StartOnEmptyField();
        Match().StopGameProcess();
    }

    // How far the player gets.
    Vec2 Walk(Vec2 Direction, int Frames, double Delta = FrameTime) {
        const Vec2 From = PositionOf(Player());
        // The direction stays set after the call, so frames run later keep the player walking.
        Match().PlayerController->JInput->SetDirection(Direction);
        Step(Frames, Delta);
        return PositionOf(Player()) - From;
    }

    // The border itself counts as inside, but there is no tolerance: clamping must leave the
    // position exactly as it was.
    static bool IsInside(Vec2 Position) { return glm::clamp(Position, Min, Max) == Position; }
};

TEST_F(ArenaBoundsTest, NoAngleOrFrameTimeTakesThePlayerThroughAWallOrTrapsItThere) {
    // The high speed combined with frames of half a second makes a single step long enough to jump
    // over a wall that is only tested at the end point.
    Player().ApplyNewSpeed(100);
    for (const Vec2 Corner : {Min, Max, Vec2(Min.x, Max.y), Vec2(Max.x, Min.y)}) {
        // The signs point out of the arena only because Min is negative and Max positive on both
        // axes. Put then uses them the other way round to stand Gap units inside the corner.
        const Vec2 Out = glm::sign(Corner);
        for (const float Gap : {0.f, 1e-5f, 0.01f, 3.f}) {
            for (const double Delta : {1.0 / 240, FrameTime, 0.5}) {
                SCOPED_TRACE(testing::Message() << Corner.x << ", " << Corner.y << " gap " << Gap << " at " << Delta);
                // Head on, into the corner, grazing either wall, and anyhow.
                for (const Vec2 Lean : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1e-5f, -1), Vec2(-1, 1e-3f),
                                        Random::InsideUnitCircle()}) {
                    Put(Player(), Corner - Out * Gap);
                    Walk(Out * Lean, 6, Delta);
                    ASSERT_TRUE(IsInside(PositionOf(Player())));

                    // Staying inside is not enough: one ordinary frame towards the middle must
                    // move the player, or it would be stuck to the wall.
                    const Vec2 ToMiddle = (Min + Max) / 2.f - PositionOf(Player());
                    ASSERT_GT(glm::length(Walk(ToMiddle, 1)), 0.2f);
                }
            }
        }
    }
}

TEST_F(ArenaBoundsTest, APlayerLeaningOnAWallSlidesAllTheWayToTheCorner) {
    // With a lean of 20 only about a twentieth of the direction runs along the wall, the rest
    // presses into it. The player still has to reach the corner within 25 seconds.
    for (const float Lean : {0.05f, 1.f, 20.f}) {
        SCOPED_TRACE(Lean);
        Put(Player(), {Min.x + 0.5f, Min.y + 1});
        Walk({-Lean, 1}, 25 * 30, 1.0 / 30);
        EXPECT_LT(glm::distance(PositionOf(Player()), {Min.x, Max.y}), 0.5f);
    }
}

TEST_F(ArenaBoundsTest, APlayerInsideARebuiltPropDrainsItAndWalksOut) {
    Breakable& Tower = Content::PlaceProp(Content::EProp::Tower, PositionOf(Player()));
    // Switching the tower off and reviving it makes its collider appear around a player who is
    // already there, instead of being walked into.
    Tower.GetObject().SetActive(false);
    Step();
    Tower.HandleRevive();

    Step(3);
    EXPECT_EQ(Tower.HeroRef, &Player());
    // Sixty frames are one second, so the distance equals the speed at level 1: the prop does not
    // slow the player on the way out.
    EXPECT_NEAR(Walk({1, 0}, 60).x, Configs::GetBoostByLevel(ELobbyBoostType::SPEED, 1), 0.01f);
}

}  // namespace
}  // namespace Gorvane
