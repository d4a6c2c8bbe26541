/*
 * Checks what rays and circle overlaps report after colliders were placed, moved, turned, scaled,
 * disabled or destroyed. The tests place colliders through the fixture, change them through their
 * transforms, and query again, often without a step in between, so an answer drawn from an
 * outdated position fails. Expected values come from plain geometry, from the transform itself or
 * from a model kept beside the world. Most setups rest on a collider being one unit wide at scale
 * 1, so that a box at x 5 has its near face at 4.5.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <limits>

namespace Engine {
namespace {

using Queries = PhysicsFixture;
// A ray may be given no limit at all; the top face case casts with this reach and still expects a
// finite distance of 4.
constexpr float Endless = std::numeric_limits<float>::infinity();

// The box covers x 8 to 12 and y -1 to 1. The circle's radius is 2, half the larger of its two
// scales, so it begins at y 18.
TEST_F(Queries, RaysHitFacesAndCornersButNotFromInside) {
    Place<BoxCollider2D>({{10, 0}, {4, 2}});
    Place<CircleCollider2D>({{0, 20}, {1, 4}});
    struct Case {
        const char* Name;
        Vec2 Origin, Direction;
        float Distance;
        std::optional<Vec2> Point;
        Vec2 Normal{0};
    };
    // Distance counts in world units whatever the length of Direction: {5, 0} with a reach of 7.9
    // must miss the face at 8. On the corner both faces are met at once and the x face gives the
    // normal. Past the corner, the ray is already at y 1.1 when it gets to x 8, above the box's
    // top at 1.
    for (const Case& c : std::initializer_list<Case>{{"left face", {0, 0}, {5, 0}, 9, Vec2(8, 0), {-1, 0}},
                                                     {"top face", {9, 5}, {0, -1}, Endless, Vec2(9, 1), {0, 1}},
                                                     {"corner", {14, 3}, {-1, -1}, 9, Vec2(12, 1), {1, 0}},
                                                     {"exact reach", {0, 0}, {1, 0}, 8, Vec2(8, 0), {-1, 0}},
                                                     {"on the face, inwards", {8, 0}, {1, 0}, 1, Vec2(8, 0), {-1, 0}},
                                                     {"on the face, outwards", {8, 0}, {-1, 0}, 1},
                                                     {"too short", {0, 0}, {5, 0}, 7.9f},
                                                     {"alongside", {0, 1.01f}, {1, 0}, 20},
                                                     {"past the corner", {7, 0.1f}, {1, 1}, 9},
                                                     {"inside the box", {10, 0}, {1, 0}, 9},
                                                     {"no direction", {7.9f, 0}, {0, 0}, 9},
                                                     {"circle", {0, 10}, {0, 1}, 9, Vec2(0, 18), {0, -1}},
                                                     {"inside the circle", {0, 19}, {0, 1}, 9}}) {
        SCOPED_TRACE(c.Name);
        const auto Hit = Physics2D::Raycast(c.Origin, c.Direction, c.Distance);
        // An assertion rather than an expectation, since the lines below dereference Point
        // whenever there is a hit.
        ASSERT_EQ(Hit.has_value(), c.Point.has_value());
        if (Hit) {
            EXPECT_LT(glm::distance(Hit->Point, *c.Point), 1e-6f);
            EXPECT_EQ(Hit->Normal, c.Normal);
            EXPECT_FLOAT_EQ(Hit->Distance, glm::distance(c.Origin, *c.Point));
        }
    }
}

TEST_F(Queries, ARayFindsTheNearestColliderOfItsMaskAsThingsStandNow) {
    Collider2D& Hero = Place<CircleCollider2D>({{2, 0}}, "Hero");
    Collider2D& Far = Place<BoxCollider2D>({{8, 0}}, "Breakable");
    Collider2D& Near = Place<BoxCollider2D>({{5, 0}}, "Breakable");
    // A miss becomes an empty hit whose collider is null, so hits and misses compare alike. The
    // hero stands in front of the others, and the default mask has to look past it.
    const auto Cast = [](LayerMask Mask = Layers::GetMask({"Breakable"})) {
        return Physics2D::Raycast({0, 0}, {1, 0}, 16, Mask).value_or(FRaycastHit2D{}).Collider;
    };
    EXPECT_EQ(Cast(Layers::All), &Hero);
    EXPECT_EQ(Cast(), &Near);
    MoveTo(Near, {12, 0});
    EXPECT_EQ(Cast(), &Far);
    Far.SetEnabled(false);
    EXPECT_EQ(Cast(), &Near);
    // A box without height has nothing to hit, even though the ray runs right through its centre.
    Near.GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(Cast(), nullptr);
    // Covers x 13.5 to 14.5 and y -0.3 to 0.7, so the ray along y 0 meets it at 13.5. Near, put
    // back to full size at 14.5, starts at 14 and comes second until Dropped is lifted out of the
    // way.
    Collider2D& Dropped = Place<BoxCollider2D>({{14, 0.2f}}, "Breakable");
    EXPECT_EQ(Cast(), &Dropped);
    Near.GetTransform().SetLocalScale({1, 1, 1});
    MoveTo(Near, {14.5f, 0});
    EXPECT_EQ(Cast(), &Dropped);
    MoveTo(Dropped, {14.5f, 3});
    EXPECT_EQ(Cast(), &Near);
    // Still on the ray's line, but its face at 59.5 is beyond the reach of 16.
    MoveTo(Near, {60, 0});
    EXPECT_EQ(Cast(), nullptr);
    Object::DestroyImmediate(&Near.GetObject());
    MoveTo(Dropped, {15, 0});
    EXPECT_EQ(Cast(), &Dropped);
}

TEST_F(Queries, HitsLieOnTheLocalFacesOfTurnedAndScaledBoxesFarFromTheOrigin) {
    for (int Round = 0; Round < 500; ++Round) {
        const Vec2 Center(Random::Range(-75.f, -65.f), Random::Range(40.f, 50.f));
        const Vec2 Scale(Random::Range(0.4f, 15.f), Random::Range(0.4f, 15.f));
        Collider2D& Box = Place<BoxCollider2D>({Center, Scale, Random::Range(0.f, 360.f)});
        // The half diagonal of the largest box is 7.5 * sqrt(2), about 10.6, so a start 12 away
        // from the centre is outside any box drawn here.
        const Vec2 Origin = Center + Normalized(Random::InsideUnitCircle()) * 12.f;
        // Half the unit circle fits inside the unscaled box, so the ray is aimed at a point within
        // it and has to hit.
        const Vec2 Aim = Box.GetTransform().TransformPoint(Vec3(Random::InsideUnitCircle() * 0.5f, 0));

        const auto Hit = Physics2D::Raycast(Origin, Aim - Origin, 30);
        ASSERT_TRUE(Hit);
        const Vec3 Local = Box.GetTransform().InverseTransformPoint(Vec3(Hit->Point, 0));
        // In the box's own space its faces lie at 0.5 whatever its scale, so the larger coordinate
        // must be 0.5 for a point on the edge.
        ASSERT_NEAR(std::max(std::abs(Local.x), std::abs(Local.y)), 0.5f, 5e-5f);
        // Boxes of later rounds stand in the same area; one left enabled could catch their rays
        // first.
        Box.SetEnabled(false);
    }
}

// A turn about z alone takes a shorter way to the box's axis than the general product, which must give the same bits.
TEST_F(Queries, AFaceNormalIsTheTurnedAxisOfTheBoxToTheLastBit) {
    // Negative zeros, a turn too small to matter and one that is not of unit length are where a
    // shortcut could differ in the last bits. The two from Euler angles also tilt the box, so they
    // are not turns about z alone.
    for (const Quat& Turn : std::initializer_list<Quat>{NoRotation,
                                                        RotationAboutZ(-0.f),
                                                        RotationAboutZ(30),
                                                        RotationAboutZ(-135.5f),
                                                        RotationAboutZ(180),
                                                        RotationAboutZ(359.99f),
                                                        RotationAboutZ(1e-20f),
                                                        {-1, -0.f, 0, -0.f},
                                                        {0, 0, -0.f, 1},
                                                        {0.5f, 0, 0, -0.25f},
                                                        FromEuler({0.5f, 0, 40}),
                                                        FromEuler({0, -20, 75})}) {
        SCOPED_TRACE(testing::Message() << Turn.w << " " << Turn.x << " " << Turn.y << " " << Turn.z);
        Object& Owner = Object::Create("Box");
        Owner.GetTransform().SetPosition({3, -2, 0});
        // Through another turn, so that even one equal to the first keeps its bits.
        Owner.GetTransform().SetRotation(RotationAboutZ(90));
        Owner.GetTransform().SetRotation(Turn);
        Collider2D& Box = Owner.AddComponent<BoxCollider2D>();
        // The expected axis takes the general product of turn and vector, the longer way that the
        // collider's normal is measured against.
        const Vec2 Axis = Normalized(Vec2(Turn * Vec3(1, 0, 0)));
        const auto Hit = Physics2D::Raycast(Vec2(3, -2) + Axis * 5.f, -Axis, 10);
        ASSERT_TRUE(Hit);
        // Ordinary comparison holds -0 and 0 to be equal, so the bits themselves are compared.
        EXPECT_TRUE(IsSameBits(Hit->Normal, Axis)) << Hit->Normal.x << " " << Hit->Normal.y;
        Box.SetEnabled(false);
    }
}

// A box alone that stays within its reach leaves its shape to be found when a query needs it; a longer one leaves
// its reach as it turns.
TEST_F(Queries, RaysAndOverlapsFindABoxThatTurnedAloneAsItStandsNow) {
    for (const float Length : {2.f, 4.f}) {
        SCOPED_TRACE(Length);
        // The overlap below expects this round's box and no other, so the box of the previous
        // length must be gone.
        Restart();
        Collider2D& Box = Place<BoxCollider2D>({{0, 0}, {Length, 0.2f}});
        const auto TurnBy = [&](int Degrees) {
            for (int Round = 0; Round < Degrees; ++Round) {
                // One degree and one step at a time, so the box goes through many small turns
                // between two queries.
                Box.GetTransform().RotateWorld({0, 0, 1});
                Step(1, Time::FixedDeltaTime);
            }
        };
        TurnBy(45);
        EXPECT_THAT(Physics2D::OverlapCircle({0.5f, 0.5f}, 0.1f), testing::ElementsAre(&Box));
        TurnBy(45);
        const auto Hit = Physics2D::Raycast({0, 5}, {0, -1}, 10);
        ASSERT_TRUE(Hit);
        EXPECT_NEAR(Hit->Point.y, Length / 2, 1e-5f);
        EXPECT_TRUE(IsSameBits(Hit->Normal, Normalized(Vec2(Box.GetTransform().GetRight()))));
        // Runs just below the upright box's end, at y 0.9 for length 2. At the 45 degrees of the
        // query before, the box would reach only to about y 0.78 and the ray would miss.
        const auto Across = Physics2D::Raycast({-5, Length * 0.45f}, {1, 0}, 10);
        ASSERT_TRUE(Across);
        EXPECT_NEAR(Across->Point.x, -0.1f, 1e-5f);
    }
}

TEST_F(Queries, OverlapCircleFollowsSizeOffsetRotationAndMask) {
    auto& Box = Place<BoxCollider2D>({{0, 0}, {2, 1}, 90}, "Breakable");
    // Size and offset are multiplied by the scale of 2 along x before the quarter turn: the length
    // becomes 4 and the offset 6, which then points up y.
    Box.SetSize({2, 1});
    Box.SetOffset({3, 0});  // covers x -0.5 to 0.5, y 4 to 8
    auto& Circle = Place<CircleCollider2D>({{5, 6}}, "Hero");
    Circle.SetRadius(2);

    using testing::UnorderedElementsAre;
    // The probe's centre is 1.25 from the box's side at 0.5 and 1.25 from the circle's edge at 3,
    // so radius 1.3 touches both and 1.2 neither.
    EXPECT_THAT(Physics2D::OverlapCircle({1.75f, 6}, 1.3f), UnorderedElementsAre(&Box, &Circle));
    EXPECT_THAT(Physics2D::OverlapCircle({1.75f, 6}, 1.2f), UnorderedElementsAre());
    EXPECT_THAT(Physics2D::OverlapCircle({1.75f, 6}, 1.3f, Layers::GetMask({"Hero"})), UnorderedElementsAre(&Circle));
    // The nearest point is the corner (-0.5, 8), sqrt(2) or about 1.414 away. Radius 1.35 would
    // pass a test of x and y apart, but must miss the corner.
    EXPECT_THAT(Physics2D::OverlapCircle({-1.5f, 9}, 1.45f), UnorderedElementsAre(&Box));
    EXPECT_THAT(Physics2D::OverlapCircle({-1.5f, 9}, 1.35f), UnorderedElementsAre());
}

// Tree layouts differ with the order of moves and the size of the colliders, a wall's among them.
TEST_F(Queries, EqualHitsAndOverlapsComeInTheOrderTheCollidersWereFirstEnabled) {
    Collider2D& Wall = Place<BoxCollider2D>({{0, -40}, {200, 4}});
    std::vector<Collider2D*> Boxes;
    for (int Index = 0; Index < 40; ++Index) {
        Boxes.push_back(&Place<BoxCollider2D>({{Random::Range(-30.f, 30.f), Random::Range(-30.f, 30.f)}}));
    }
    // Upper and Lower share the edge y 0, and the ray runs along it, so both are hit at x 59.5 and
    // only their order can decide.
    const auto Tie = [] { return Physics2D::Raycast({50, 0}, {1, 0}, 20).value_or(FRaycastHit2D{}).Collider; };
    Collider2D& Upper = Place<BoxCollider2D>({{60, 0.5f}});
    Collider2D& Lower = Place<BoxCollider2D>({{60, -0.5f}});
    EXPECT_EQ(Tie(), &Upper);
    // Being enabled anew must not send a collider to the back of the order.
    Upper.SetEnabled(false);
    Upper.SetEnabled(true);
    EXPECT_EQ(Tie(), &Upper);
    Lower.SetEnabled(false);
    Lower.SetEnabled(true);
    EXPECT_EQ(Tie(), &Upper);

    for (int Index = 0; Index < 40; Index += 3) {
        MoveTo(*Boxes[Index], {Random::Range(-30.f, 30.f), Random::Range(-30.f, 30.f)});
    }
    std::vector<Collider2D*> Expected{&Wall};
    std::ranges::copy(Boxes, std::back_inserter(Expected));
    // Box centres are at most 30 * sqrt(2), about 42.4, from the origin, so all forty are found
    // wherever they were moved. The wall, whose near side is at y -38, comes first because it was
    // placed first.
    EXPECT_THAT(Physics2D::OverlapCircle({0, 0}, 45), testing::ElementsAreArray(Expected));
}

// More colliders move than a layer keeps out of its trees, and some blink, so that both kinds of place are left.
TEST_F(Queries, ACrowdThatKeepsChangingPlacesIsFoundWhereItStandsNow) {
    constexpr int Cells = 60;
    const auto CellAt = [](int Cell) { return Vec2(Cell % 10, Cell / 10) * 3.f; };
    std::vector<Collider2D*> Crowd;
    for (int Index = 0; Index < 50; ++Index) {
        Crowd.push_back(&Place<CircleCollider2D>({CellAt(Index)}, "Breakable"));
    }
    for (int Round = 0; Round < 20; ++Round) {
        std::vector<Collider2D*> Expected(Cells);
        for (int Index = 0; Index < std::ssize(Crowd); ++Index) {
            // 7 and 60 share no factor, so no two colliders get the same cell in a round. In round
            // 1 collider 0 goes to cell 13, which is at (9, 3).
            const int Cell = (Index * 7 + Round * 13) % Cells;
            MoveTo(*Crowd[Index], CellAt(Cell));
            // Cells that nobody takes stay null, and so does the cell of the collider about to be
            // disabled.
            Expected[Cell] = Index == Round ? nullptr : Crowd[Index];
        }
        Crowd[Round]->SetEnabled(false);
        for (int Cell = 0; Cell < Cells; ++Cell) {
            SCOPED_TRACE(testing::Message() << "round " << Round << ", cell " << Cell);
            const std::vector<Collider2D*> Found = Physics2D::OverlapCircle(CellAt(Cell), 0.1f);
            EXPECT_EQ(Found, Expected[Cell] ? std::vector{Expected[Cell]} : std::vector<Collider2D*>{});
            // The ray ends at the cell's centre, and neighbours are 3 apart, so only a collider in
            // this very cell can be hit.
            const auto Hit = Physics2D::Raycast(CellAt(Cell) - Vec2(1, 0), {1, 0}, 1);
            EXPECT_EQ(Hit ? Hit->Collider : nullptr, Expected[Cell]);
        }
        Crowd[Round]->SetEnabled(true);
    }
}

// A short ray is answered from colliders kept near it; one that moved away from there and then left the world must
// not linger among them.
TEST_F(Queries, AShortRayForgetsAColliderThatMovedAwayAndWasDestroyed) {
    for (const bool bDestroyed : {false, true}) {
        SCOPED_TRACE(bDestroyed);
        Restart();
        Collider2D& Box = Place<BoxCollider2D>({{1, 0}}, "Breakable");
        Collider2D& Other = Place<BoxCollider2D>({{3, 0}}, "Breakable");
        const auto Cast = [] { return Physics2D::Raycast({0, 0}, {1, 0}, 4).value_or(FRaycastHit2D{}).Collider; };
        EXPECT_EQ(Cast(), &Box);
        // The order matters: the cast before has seen the box close by, and the box is taken out
        // of the world only after it has moved off.
        MoveTo(Box, {50, 0});
        EXPECT_EQ(Cast(), &Other);
        if (bDestroyed) {
            Object::Destroy(&Box.GetObject());
        } else {
            Box.SetEnabled(false);
        }
        Step(1, Time::FixedDeltaTime);
        EXPECT_EQ(Cast(), &Other);
        MoveTo(Other, {60, 0});
        EXPECT_EQ(Cast(), nullptr);
    }
}

TEST_F(Queries, LayersKeepTheirNumbersAndRunOutWithAnError) {
    // Numbers are handed out as names are first asked for, and Default holds 0, so the name "1"
    // gets 1 and so on. The test needs no other layer to have been named before.
    for (int Layer = 1; Layer < Layers::Count; ++Layer) {
        EXPECT_EQ(Layers::NameToLayer(std::to_string(Layer)), Layer);
    }
    // Bits 0, 3 and 31 make 1 + 8 + 0x80000000.
    EXPECT_EQ(Layers::GetMask({"Default", "3", "31"}), 0x80000009u);
    // A name that finds no number left falls back to 0, the number of Default, and logs one error.
    EXPECT_EQ(Layers::NameToLayer("One too many"), 0);
    EXPECT_EQ(GetErrors().size(), 1u);
}

TEST_F(Queries, A3DRayPicksTheNearestEnabledSolid) {
    auto& Sphere = Place<SphereCollider3D>({{0, 0}});
    Sphere.GetTransform().SetLocalScale(Vec3(4));
    auto& Box = Place<BoxCollider3D>({{0, 0}, {10, 1}, 90});
    // After the quarter turn the box covers x -0.5 to 0.5, y -5 to 5 and z 4.5 to 5.5, behind the
    // sphere of radius 2.
    Box.Center = {0, 0, 5};
    struct Case {
        Vec3 Origin;
        Collider3D* Expected;
        float Distance = 0;
    };
    // From (0, 4) the ray passes over the sphere and meets the box after 14.5. At x 4 it would hit
    // only a box that had not been turned. From within the sphere, the sphere is skipped and the
    // box is found 4.5 ahead.
    for (const Case& c : std::initializer_list<Case>{
             {{0, 0, -10}, &Sphere, 8}, {{0, 4, -10}, &Box, 14.5f}, {{4, 0, -10}, nullptr}, {{0, 0, 0}, &Box, 4.5f}}) {
        const FRaycastHit3D Hit = Physics3D::Raycast(c.Origin, {0, 0, 3}).value_or(FRaycastHit3D{});
        EXPECT_EQ(Hit.Collider, c.Expected);
        EXPECT_NEAR(Hit.Distance, c.Distance, 1e-4f);
    }
    Box.SetEnabled(false);
    Sphere.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(Physics3D::Raycast({0, 0, -10}, {0, 0, 1}));
}

}  // namespace
}  // namespace Engine
