/*
 * Checks how heroes move frame by frame: steering, sliding along props, turning, tracking a
 * target, being pushed and following an agent. Most tests set a travel or a push on the movement
 * component, step a fixed short frame and compare the change of place with a worked number. Free
 * travel covers 0.1 a frame and a slide 0.075, and the expected values are built from these two.
 * Walls are laid out so that the face in question falls on a round coordinate.
 */
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "match/hero/AIAgent.h"
#include "match/hero/Follower.h"
#include "match/hero/PlayerController.h"
#include "tests/match/hero/HeroFixture.h"

#include <vector>

namespace Gorvane {
namespace {

using namespace Engine;

// Heroes run at 4 units a second, so a frame is a step of 0.1.
struct Movement : HeroFixture {
    static constexpr double Frame = 0.025;

    // Gives the net change of place, so a path that turns back on itself measures shorter than it
    // was.
    Vec3 StepOf(const Hero& Walker, int Frames = 1) {
        const Vec3 Before = PositionOf(Walker);
        Step(Frames, Frame);
        return PositionOf(Walker) - Before;
    }
};

TEST_F(Movement, TheStickOrElseTheKeysSteerAtFullSpeed) {
    const Hero& Player = Spawn(PlayerSlot, 1, {0, 0, -2});
    using enum EKey;
    struct Case {
        Vec2 Stick;
        std::vector<EKey> Keys;
        Vec2 Direction;
    };
    // A stick of length 0.005 already steers at full speed and overrides the keys, while one of
    // 1e-6 counts as released. Of opposite keys W beats S and A beats D, and two keys at right
    // angles are scaled to length 1.
    for (const Case& c : std::initializer_list<Case>{{{0, 0}, {W, S}, {0, 1}},
                                                     {{0, 0}, {S}, {0, -1}},
                                                     {{0, 0}, {A, D}, {-1, 0}},
                                                     {{0, 0}, {W, D}, {0.7071f, 0.7071f}},
                                                     {{0.003f, -0.004f}, {W}, {0.6f, -0.8f}},
                                                     {{1e-6f, 0}, {W}, {0, 1}},
                                                     {{0, 0}, {}, {0, 0}}}) {
        Player.GetComponent<Joystick>()->SetDirection(c.Stick);
        for (const EKey Key : {W, A, S, D}) {
            // Sets all four keys in each row, releasing those held by the row before.
            Input::SetKeyHeld(Key, std::ranges::count(c.Keys, Key) > 0);
        }
        EXPECT_THAT(StepOf(Player), IsNear(Vec3(c.Direction * 0.1f, 0), 1e-5f));
        EXPECT_EQ(Player.MoveComp->Moving, c.Direction != Vec2(0));
    }
}

TEST_F(Movement, ThePlayerStandsWithoutAJoystickAndWhileDead) {
    Hero& Player = Spawn(PlayerSlot);
    Input::SetKeyHeld(EKey::D, true);
    // The key stays down for the whole test: without a joystick even the keys do not steer, and
    // after the revival the hero walks again with no new press.
    const Ref<Joystick> Stick = std::exchange(Player.GetComponent<PlayerController>()->JInput, nullptr);
    EXPECT_EQ(StepOf(Player), Vec3(0));

    Player.GetComponent<PlayerController>()->JInput = Stick;
    Step();
    Player.HandleDeath(false);
    EXPECT_EQ(StepOf(Player), Vec3(0));

    ControllerOf(Player).Revive();
    EXPECT_THAT(StepOf(Player), IsNear({0.1f, 0, 0}));
}

TEST_F(Movement, AHeroSlidesAlongEveryFaceOfATurnedPropTheWayItLeans) {
    const Hero& Walker = Spawn(BotSlot);
    const Transform& Wall = PlaceWall({-68, 45}, {6, 3}, 30).GetTransform();
    const Vec3 Right = Wall.GetRight();
    const Vec3 Up = Wall.GetUp();
    struct Face {
        Vec3 Normal, Along;
        float Depth;
    };
    for (const Face& f :
         std::initializer_list<Face>{{Right, Up, 3}, {-Right, Up, 3}, {Up, Right, 1.5f}, {-Up, Right, 1.5f}}) {
        for (const float Lean : {-0.4f, 0.4f}) {
            // Depth is half the prop's size across that face, so the hero starts 0.15 outside it.
            // The travel points into the face with a small lean, and the sign of the lean alone
            // decides the way of the slide.
            Walker.GetTransform().SetPosition(Wall.GetPosition() + f.Normal * (f.Depth + 0.15f));
            Walker.MoveComp->Move(f.Along * Lean - f.Normal);
            EXPECT_THAT(StepOf(Walker, 4), IsNear(f.Along * std::copysign(4 * 0.075f, Lean)));
            EXPECT_TRUE(Walker.MoveComp->bObstacleHit);
        }
    }
    // The last face looked along -Up, so this travel leads away from the prop: a full step, with
    // the hit cleared.
    Walker.MoveComp->Move(-Up);
    EXPECT_THAT(StepOf(Walker), IsNear(-Up * 0.1f));
    EXPECT_FALSE(Walker.MoveComp->bObstacleHit);
}

TEST_F(Movement, EachStepOfASlideGoesWhereAFreshMeasureOfItsWayWouldTakeIt) {
    const Hero& Walker = Spawn(BotSlot);
    struct FCase {
        const char* Name;
        Vec2 Center, Size, Start, Travel, Lean;
    };
    // The faces lie at y = 0, x = 0 and y = -40, each 0.15 from the start.
    const FCase Cases[] = {
        {"straight onto a level face", {0, -1}, {20, 2}, {0, 0.15f}, {0, -1}, {0.3f, 0}},
        {"straight onto an upright face", {1, 40}, {2, 20}, {-0.15f, 40}, {1, 0}, {0, -0.3f}},
        {"aslant onto a level face", {0, -41}, {20, 2}, {0, -39.85f}, {0.4f, -1}, {-0.3f, 0}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Object& Wall = PlaceWall(Case.Center, Case.Size);
        Walker.GetTransform().SetPosition(Vec3(Case.Start, 0));
        Walker.MoveComp->Move(Case.Travel);
        // First the slide runs undisturbed for six steps. Then each step is repeated from its
        // recorded start after a slide with another lean, so nothing kept from the step before can
        // help it.
        std::vector<Vec3> Path{PositionOf(Walker)};
        for (int Count = 0; Count < 6; ++Count) {
            Step(1, Frame);
            Path.push_back(PositionOf(Walker));
        }
        for (std::size_t Index = 0; Index + 1 < Path.size(); ++Index) {
            // A slide of another way first, so that this one is measured anew.
            Walker.GetTransform().SetPosition(Path[Index]);
            Walker.MoveComp->Move(Case.Travel + Case.Lean);
            Step(1, Frame);
            Walker.GetTransform().SetPosition(Path[Index]);
            Walker.MoveComp->Move(Case.Travel);
            Step(1, Frame);
            // Compared bit by bit, because a way carried over from the last step must give exactly
            // what a new measure gives.
            EXPECT_TRUE(IsSameBits(PositionOf(Walker), Path[Index + 1])) << Index;
        }
        Object::DestroyImmediate(&Wall);
    }
}

// A push slides the hero by its travel, turned as far as the push's approach lies off the face.
TEST_F(Movement, APushedSlideTakesTheWayOfTheTravelAndThePushItHasNow) {
    const Hero& Walker = Spawn(BotSlot);
    PlaceWall({0, -1}, {20, 2});
    struct FCase {
        const char* Name;
        Vec2 Travel, Push, Slide;
    };
    // Each result is the travel's 0.1 plus a slide of 0.075. A push straight down lies 90 degrees
    // off the face, which turns {1, 0} to {0, 1} and {-1, 0} to {0, -1}. The push {0.6, -0.8}
    // turns {1, 0} to {0.6, 0.8}, giving {0.045, 0.06}. The first push comes back last, so an
    // angle kept from the slanted one would show.
    const FCase Cases[] = {
        {"travelling right, pushed straight down", {1, 0}, {0, -1}, {0, 0.075f}},
        {"travelling left, so turned towards the face", {-1, 0}, {0, -1}, {0, -0.075f}},
        {"travelling right, pushed aslant", {1, 0}, {0.6f, -0.8f}, {0.045f, 0.06f}},
        {"travelling right, pushed straight down again", {1, 0}, {0, -1}, {0, 0.075f}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Walker.GetTransform().SetPosition({0, 0.15f, 0});
        Walker.MoveComp->Move(Case.Travel);
        Walker.MoveComp->Impulse(Case.Push, 4, 1);
        EXPECT_THAT(StepOf(Walker), IsNear(Vec3(Case.Travel * 0.1f + Case.Slide, 0), 1e-5f));
    }
}

TEST_F(Movement, AHeroWalkingHeadOnGetsRoundAPropWithoutEnteringIt) {
    const Hero& Walker = Spawn(BotSlot);
    PlaceWall({3, 0}, {2, 2});
    Walker.MoveComp->Move({1, 0});
    for (int Count = 0; Count < 100; ++Count) {
        Step(1, Frame);
        const Vec3 Position = PositionOf(Walker);
        // The prop spans 2 to 4 in x and -1 to 1 in y, so the larger distance stays above 1 as
        // long as the hero is outside. It is checked in each frame, since a hero that cut through
        // would also end beyond x = 5.
        ASSERT_GT(std::max(std::abs(Position.x - 3), std::abs(Position.y)), 1);
    }
    EXPECT_GT(PositionOf(Walker).x, 5);
}

TEST_F(Movement, AHeroStopsInAnInsideCornerAndAtAHitOffTheUnitFaces) {
    const Hero& Cornered = Spawn(BotSlot, 1, {-0.05f, -0.05f, 0});
    // The two faces meet at the origin and the hero stands 0.05 from both, so a slide along either
    // leads into the other.
    PlaceWall({1, 0}, {2, 10});
    PlaceWall({0, 1}, {10, 2});
    Cornered.MoveComp->Move({1, 0.5f});
    EXPECT_EQ(StepOf(Cornered), Vec3(0));

    const Hero& Puzzled = Spawn(BotSlot, 1, {48.9f, 0, 0});
    // The collider is twice as large as the scale says: its face is at x = 49, not at the 49.5 of
    // a unit box. The hit then matches no face to slide along, and the hero stops but still
    // reports it.
    PlaceWall({50, 0}, {1, 1}).GetComponent<BoxCollider2D>()->SetSize({2, 2});
    Puzzled.MoveComp->Move({1, 0.2f});
    EXPECT_EQ(StepOf(Puzzled), Vec3(0));
    EXPECT_TRUE(Puzzled.MoveComp->bObstacleHit);
}

TEST_F(Movement, AHeroTurnsTheShortWayTowardsItsTravel) {
    const Hero& Walker = Spawn(BotSlot);
    struct Case {
        float From, RotationSpeed;
        Vec2 Direction;
        float To;
    };
    // A frame closes RotationSpeed * 0.025 of the remaining angle, at most all of it. Up is 0 and
    // left is 90, so speed 10 turns a quarter of the way, to 22.5. From 350 the short way to 90 is
    // 100 degrees, and half of that ends at 40. Speed 400 would be ten times the angle and lands
    // on 180. No speed or no travel leaves the hero as it was.
    for (const Case& c : std::initializer_list<Case>{{0, 10, {-1, 0}, 22.5f},
                                                     {0, 10, {1, 0}, 337.5f},
                                                     {350, 20, {-1, 0}, 40},
                                                     {10, 400, {0, -1}, 180},
                                                     {10, 0, {1, 0}, 10},
                                                     {10, 400, {0, 0}, 10}}) {
        Walker.GetTransform().SetEulerAngles({0, 0, c.From});
        Walker.MoveComp->RotationSpeed = c.RotationSpeed;
        Walker.MoveComp->Move(c.Direction);
        Step(1, Frame);
        EXPECT_THAT(Walker.GetTransform().GetEulerAngles(), IsNear({0, 0, c.To}, 0.01f));
    }
}

TEST_F(Movement, AHeroOnCourseTurnsAgainWhenTurnedAwayAndFollowsAMovingLook) {
    CombatMovement2D& Mover = *Spawn(BotSlot).MoveComp;
    Transform& Place = Mover.GetTransform();
    Mover.RotationSpeed = 400;
    Mover.Move({1, 0});
    Step(2, Frame);
    EXPECT_THAT(Place.GetEulerAngles(), IsNear({0, 0, 270}, 0.01f));

    // Turned by hand while its travel stays the same, the hero must notice that it is off course.
    Place.SetEulerAngles({0, 0, 90});
    Step(1, Frame);
    EXPECT_THAT(Place.GetEulerAngles(), IsNear({0, 0, 270}, 0.01f));

    Transform& Target = Object::Create("Target").GetTransform();
    Mover.Track(&Target, -1);
    for (const float Side : {1.f, 1.f, -1.f}) {
        // So far away that the hero's own step does not alter the angle measurably. With travel to
        // the right, a target above gives -90 and one below gives 90.
        Target.SetPosition(PositionOf(Mover) + Vec3(0, Side * 1e4f, 0));
        Step(1, Frame);
        EXPECT_NEAR(Mover.LookMoveAngleDiff, -90 * Side, 0.1f);
    }
}

// The body keeps facing its travel while the look alone turns to the target. A time of 1 is still
// running at 0.9 and over at 1.1; a time of -1 does not run out.
TEST_F(Movement, ATrackedTargetOnlyChangesTheLookAndEndsOnTime) {
    CombatMovement2D& Mover = *Spawn(BotSlot).MoveComp;
    Transform& Target = Object::Create("Target").GetTransform();
    Target.SetPosition({-1e4f, 0, 0});
    Mover.Move({0, 1});
    Mover.Track(&Target, 1);
    Advance(0.9);
    EXPECT_NEAR(Mover.LookMoveAngleDiff, -90, 0.1f);
    EXPECT_THAT(Mover.GetTransform().GetUp(), IsNear({0, 1, 0}));
    Advance(0.2);
    EXPECT_FALSE(Mover.HasTrackTarget());
    EXPECT_EQ(Mover.LookMoveAngleDiff, 0);

    Mover.Track(&Target, -1);
    Advance(5);
    EXPECT_TRUE(Mover.HasTrackTarget());
}

TEST_F(Movement, APushLastsItsTimeAndAnAgentDrivenHeroTakesNoSteps) {
    const Hero& Walker = Spawn(BotSlot);
    Walker.MoveComp->Impulse({0, 1}, 8, 0.24f);
    // A push moves 8 * 0.025 = 0.2 a frame. Its 0.24 seconds last 9.6 frames, and the tenth counts
    // in full, so the hero goes 2 units and not 1.92.
    EXPECT_THAT(StepOf(Walker, 20), IsNear({0, 2, 0}));

    Walker.MoveComp->InitAI(&Object::Create("Agent").AddComponent<AIAgent>());
    Walker.MoveComp->Impulse({0, 1}, 8, 0.24f);
    Walker.MoveComp->Move({1, 0});
    EXPECT_EQ(StepOf(Walker, 20), Vec3(0));
    EXPECT_TRUE(Walker.MoveComp->Moving);
    // The push runs out even though it moved nothing, so it is not left waiting.
    EXPECT_LE(Walker.MoveComp->ImpulseRemainedTime, 0);
}

// The travel ends at 1.85, so only a push that steps from there reaches the face at 2.
TEST_F(Movement, ABotPutBackOnItsAgentEndsThereAndStillNoticesThePropsAhead) {
    Hero& Bot = Spawn(BotSlot);
    Transform& Guide = Object::Create("Agent").GetTransform();
    Bot.AIAgent = &Guide.GetObject().AddComponent<AIAgent>();
    PlaceWall({3, 0}, {2, 2});
    struct Case {
        Vec2 Direction;
        bool bPush;
        bool bHit;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{1, 0}, false, false}, {{1, 0}, true, true}, {{-1, 0}, false, false}, {{0, 1}, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.Direction.x << ", " << c.Direction.y << " push " << c.bPush);
        Guide.SetPosition({1.75f, 0, 0});
        Bot.GetTransform().SetPosition({1.75f, 0, 0});
        Bot.MoveComp->Move(c.Direction);
        // Half a frame still gives one whole step of push, and a time of 0 gives none.
        Bot.MoveComp->Impulse(c.Direction, 4, c.bPush ? Frame / 2 : 0);
        Step(1, Frame);
        // The hero is back on its agent exactly, though the hit below was found on the way it
        // would have taken.
        EXPECT_EQ(PositionOf(Bot), Vec3(1.75f, 0, 0));
        EXPECT_EQ(Bot.MoveComp->bObstacleHit, c.bHit);
    }
}

TEST_F(Movement, SetPositionKeepsTheHeroOnTheGraph) {
    Object::Create("Graph").AddComponent<NavGraph>(NavGrid({-10, -10}, {10, 10}, 1));
    const Hero& Placed = Spawn(BotSlot);
    ControllerOf(Placed).SetPosition({300, 2, 7});
    // The goal lies far outside the graph, so the hero lands at its nearest place, with z set to
    // 0. The tolerance covers half a cell of size 1.
    EXPECT_THAT(PositionOf(Placed), IsNear({10, 2, 0}, 0.6f));
}

TEST_F(Movement, AFollowerKeepsItsOffsetUntilItIsDisabled) {
    Transform& Leader = Object::Create("Leader").GetTransform();
    auto& Shadow = Object::Create("Shadow").AddComponent<Follower>();
    Shadow.FollowMe = &Leader;
    Shadow.FollowOffset = {0, 1, -2};
    Leader.SetPosition({5, 5, 0});
    Step();
    // Disabling ends the following for good: enabled again, the shadow stays where the leader's
    // first place put it, {5, 5, 0} + {0, 1, -2}.
    Shadow.SetEnabled(false);
    Shadow.SetEnabled(true);
    Leader.SetPosition({9, 9, 0});
    Step();
    EXPECT_EQ(PositionOf(Shadow), Vec3(5, 6, -2));
}

}  // namespace
}  // namespace Gorvane
