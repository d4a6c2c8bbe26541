/*
 * Tests the overlap, clearance and drift of 2D shapes on their own, without a world. Overlaps of
 * boxes are checked against a table of close calls and then against Box2D on many random pairs.
 * Clearance is the amount two shapes may drift in sum before their overlap can change; fixed
 * examples pin its values, and random walks check that promise step by step. Both random tests
 * seed the generator first, and count what they covered so that they cannot pass without having
 * tested much.
 */
#include "engine/core/Random.h"
#include "engine/physics/Shape2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>

namespace Engine {
namespace {

const Vec2 Level(1, 0);
const Vec2 Diagonal = glm::normalize(Vec2(1, 1));

TEST(BoxOverlaps, TakeInBoxesThatTouchOrNearlyDo) {
    const FShape2D Square = FShape2D::Box({0, 0}, Level, {1, 1});
    struct Case {
        const char* Name;
        FShape2D A, B;
        bool bOverlaps;
    };
    // A gap of 0.000001 counts as touching and one of 0.000002 does not; the limit of ten
    // FLT_EPSILON, about 0.0000012, lies between. The turned unit box reaches sqrt(2) towards the
    // square, so they part at 1 + 1.414 = 2.414, between 2.4 and 2.43. The thin box past a corner
    // is apart only along its own short axis: 2.3 / sqrt(2) - sqrt(2) is about 0.21, more than its
    // half width of 0.05.
    for (const Case& c : std::initializer_list<Case>{
             {"apart", Square, FShape2D::Box({3, 0}, Level, {1, 1}), false},
             {"face to face", Square, FShape2D::Box({2, 0.5f}, Level, {1, 1}), true},
             {"corner to corner", Square, FShape2D::Box({2, -2}, Level, {1, 1}), true},
             {"corner to face", Square, FShape2D::Box({1 + 0.5f * std::sqrt(2.0f), 0.3f}, Diagonal, {0.5f, 0.5f}),
              true},
             {"within the tolerance", Square, FShape2D::Box({0, 2.000001f}, Level, {1, 1}), true},
             {"beyond the tolerance", Square, FShape2D::Box({0, 2.000002f}, Level, {1, 1}), false},
             {"rotated, overlapping", Square, FShape2D::Box({2.4f, 0}, Diagonal, {1, 1}), true},
             {"rotated, apart", Square, FShape2D::Box({2.43f, 0}, Diagonal, {1, 1}), false},
             {"one inside the other", FShape2D::Box({0, 0}, Level, {4, 4}),
              FShape2D::Box({1, 1}, glm::normalize(Vec2(3, 1)), {0.5f, 0.5f}), true},
             {"equal", Square, Square, true},
             {"thin, crossing", FShape2D::Box({0, 0}, Level, {5, 1e-3f}), FShape2D::Box({0, 0}, Level, {1e-3f, 5}),
              true},
             {"thin, side by side", FShape2D::Box({0, 0}, Level, {5, 1e-4f}),
              FShape2D::Box({0, 3e-4f}, Level, {5, 1e-4f}), false},
             {"thin, past a corner", Square, FShape2D::Box({2.3f, 0}, Diagonal, {3, 0.05f}), false},
             {"thin, across a corner", Square, FShape2D::Box({2.05f, 0}, Diagonal, {3, 0.05f}), true},
             {"empty", Square, FShape2D{}, false}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.A.Overlaps(c.B), c.bOverlaps);
        // The answer must not depend on which of the two shapes is asked.
        EXPECT_EQ(c.B.Overlaps(c.A), c.bOverlaps);
    }
}

b2PolygonShape MakePolygon(const FShape2D& Box) {
    b2PolygonShape Polygon;
    Polygon.SetAsBox(Box.HalfSize.x, Box.HalfSize.y);
    // Box2D gives polygons a thin skin, which would make boxes overlap before their faces meet.
    Polygon.m_radius = 0;
    return Polygon;
}

b2Transform MakePose(const FShape2D& Box) {
    b2Transform Pose;
    Pose.p = {Box.Center.x, Box.Center.y};
    // The unit axis is already the cosine and sine of the turn, so no angle is worked out and no
    // rounding creeps in between the two boxes compared.
    Pose.q.c = Box.Axis.x;
    Pose.q.s = Box.Axis.y;
    return Pose;
}

Vec2 MakeRandomAxis() {
    // The small shift keeps a draw of exactly zero from being normalised, as it has no direction.
    return glm::normalize(Random::InsideUnitCircle() + Vec2(0, 1e-3f));
}

Vec2 MakeRandomHalfSize() {
    return {Random::Range(0.01f, 3.f), Random::Range(0.01f, 3.f)};
}

// One draw per statement or braced list, so that they come in the same order from every compiler.
FShape2D MakeRandomBox(Vec2 Near) {
    const Vec2 Offset{Random::Range(-5.f, 5.f), Random::Range(-5.f, 5.f)};
    const Vec2 Axis = MakeRandomAxis();
    return FShape2D::Box(Near + Offset, Axis, MakeRandomHalfSize());
}

// Beside Box's face, within a ten-thousandth of touching it: face to face if turned alike, else corner to face.
FShape2D MakeNeighbour(const FShape2D& Box) {
    const Vec2 Axis = Random::Value() < 0.5f ? Box.Axis : MakeRandomAxis();
    const Vec2 HalfSize = MakeRandomHalfSize();
    const Vec2 Across(-Box.Axis.y, Box.Axis.x);
    // How far the new box extends from its centre along Box.Axis. With half sizes 1 and 1 that is
    // 1 when turned alike and about 1.414 at 45 degrees.
    const float Reach = HalfSize.x * std::abs(glm::dot(Box.Axis, Axis)) + HalfSize.y * std::abs(glm::dot(Across, Axis));
    const float Gap = Random::Range(-1e-4f, 1e-4f);
    // Half size, reach and gap add up to the distance between the centres along the axis, so a
    // negative gap makes the boxes overlap slightly. The shift along the face keeps the new centre
    // level with it.
    const Vec2 Center = Box.Center + Box.Axis * (Box.HalfSize.x + Reach + Gap) +
                        Across * Random::Range(-Box.HalfSize.y, Box.HalfSize.y);
    return FShape2D::Box(Center, Axis, HalfSize);
}

// Box2D measures the gap in float, to within about a millionth here, and so cannot settle boxes that lie about as far
// apart as the tolerance; those are left out. Its gap is exactly 0 for boxes that overlap.
TEST(BoxOverlaps, AgreeWithBox2DButWhereItsGapIsNearTheTolerance) {
    Random::Seed(21);
    constexpr int Cases = 200000;
    int Unsettled = 0;
    int Overlapping = 0;
    for (int Index = 0; Index < Cases; ++Index) {
        const FShape2D A = MakeRandomBox({0, 0});
        // Purely random pairs seldom come close to touching, so every fourth case is built to.
        const FShape2D B = Index % 4 == 0 ? MakeNeighbour(A) : MakeRandomBox(A.Center);
        const b2PolygonShape PolygonA = MakePolygon(A);
        const b2PolygonShape PolygonB = MakePolygon(B);
        b2DistanceInput Input;
        Input.proxyA.Set(&PolygonA, 0);
        Input.proxyB.Set(&PolygonB, 0);
        Input.transformA = MakePose(A);
        Input.transformB = MakePose(B);
        Input.useRadii = true;
        b2SimplexCache Cache;
        // Tells b2Distance that there is no earlier result to start from; it reads the cache
        // before writing to it.
        Cache.count = 0;
        b2DistanceOutput Output;
        b2Distance(&Output, &Cache, &Input);
        if (Output.distance > 0 && Output.distance < 10 * FLT_EPSILON + 2e-6f) {
            ++Unsettled;
            continue;
        }
        const bool bExpected = b2TestOverlap(&PolygonA, 0, &PolygonB, 0, Input.transformA, Input.transformB);
        Overlapping += bExpected;
        ASSERT_EQ(A.Overlaps(B), bExpected) << "case " << Index;
    }
    // The band left out is about 3.2e-6 wide, 1.6 percent of the range of gaps drawn for
    // neighbours. That makes some 800 of 50000, under the 1000 allowed here.
    EXPECT_LT(Unsettled, Cases / 200);
    // Both answers must turn up often, or agreement would say little.
    EXPECT_GT(Overlapping, Cases / 5);
    EXPECT_LT(Overlapping, Cases * 4 / 5);
}

TEST(ShapeClearance, IsKnownOnlyWhereACircleTakesPart) {
    const FShape2D Box = FShape2D::Box({0, 0}, Level, {1, 1});
    const FShape2D Circle = FShape2D::Circle({3, 0}, 1);
    // The gap is 3 - 1 - 1 = 1, and the clearance stays short of it by 7 / 4096, about 0.0017.
    EXPECT_DOUBLE_EQ(Circle.GetClearance(Box), 1 - 0x1p-12 * 7);
    EXPECT_DOUBLE_EQ(Box.GetClearance(Circle), Circle.GetClearance(Box));
    // Zero promises nothing: two boxes get it however far apart they are, and so does a pair with
    // an empty shape or one that just touches.
    EXPECT_EQ(Box.GetClearance(FShape2D::Box({5, 0}, Level, {1, 1})), 0);
    EXPECT_EQ(Circle.GetClearance(FShape2D{}), 0);
    EXPECT_EQ(FShape2D::Circle({2, 0}, 1).GetClearance(Box), 0);

    // The centre moved by 1 and the radius grew by 1, and the two add up.
    EXPECT_DOUBLE_EQ(*FShape2D::Circle({3, -1}, 2).GetDriftFrom(Circle), 2);
    // There is no drift between shapes of different kinds, nor between empty ones, so callers must
    // check before they use the value.
    EXPECT_FALSE(Box.GetDriftFrom(Circle));
    EXPECT_FALSE(FShape2D{}.GetDriftFrom(FShape2D{}));
}

// Walks a circle towards or away from a circle or a turning box, from about touching, in steps that the other shape
// also takes part in, for as long as the drifts sum to less than the clearance.
TEST(ShapeClearance, NoWalkThatDriftsLessChangesWhetherACircleOverlaps) {
    Random::Seed(5);
    int Walked = 0;
    for (int Index = 0; Index < 20000; ++Index) {
        FShape2D Other = Index % 3 == 0 ? FShape2D::Circle(Random::InsideUnitCircle() * 50.f, Random::Range(0.1f, 9.f))
                                        : MakeRandomBox(Random::InsideUnitCircle() * 50.f);
        // Out from a point of the other shape's edge, square to it.
        Vec2 Direction = MakeRandomAxis();
        Vec2 Edge = Other.Center + Direction * Other.Radius;
        if (!Other.IsCircle()) {
            const bool bAlongX = Random::Value() < 0.5f;
            const Vec2 Across(-Other.Axis.y, Other.Axis.x);
            const float Side = Random::Value() < 0.5f ? -1.f : 1.f;
            Direction = (bAlongX ? Other.Axis : Across) * Side;
            const Vec2 Tangent = bAlongX ? Across : Other.Axis;
            const float Width = bAlongX ? Other.HalfSize.y : Other.HalfSize.x;
            Edge = Other.Center + Direction * (bAlongX ? Other.HalfSize.x : Other.HalfSize.y) +
                   Tangent * Random::Range(-Width, Width);
        }
        const float Radius = Random::Range(0.1f, 9.f);
        const float Near = Index % 2 == 0 ? 0.5f : 0.05f;
        // The edge point is one radius away from the centre give or take Near, so walks start on
        // both sides of touching, half of them very close to it.
        FShape2D Circle = FShape2D::Circle(Edge + Direction * (Radius + Random::Range(-Near, Near)), Radius);
        const bool bOverlaps = Circle.Overlaps(Other);
        const double Clearance = Circle.GetClearance(Other);
        double Drift = 0;
        for (int Step = 0; Step < 40; ++Step) {
            // Steps lean towards changing the answer: outwards if the shapes overlap, inwards if
            // not. They average a tenth of the clearance, with some going back, which uses up
            // drift as well.
            const float Along = static_cast<float>(Clearance) * Random::Range(-0.1f, 0.3f) * (bOverlaps ? 1.f : -1.f);
            const FShape2D Moved = FShape2D::Circle(Circle.Center + Direction * Along, Circle.Radius * (1 + 1e-6f));
            const FShape2D Turned =
                Other.IsCircle() ? Other
                                 : FShape2D::Box(Other.Center,
                                                 glm::normalize(Other.Axis + Vec2(-Other.Axis.y, Other.Axis.x) * 1e-4f),
                                                 Other.HalfSize);
            // Both shapes keep their kind throughout, so both drifts have a value. They are summed
            // over the whole walk and held against the clearance measured at its start.
            Drift += *Moved.GetDriftFrom(Circle) + *Turned.GetDriftFrom(Other);
            // Stops before the move is taken over, since nothing is promised from here on. A
            // clearance of 0 ends the walk at its first step.
            if (Drift >= Clearance) {
                break;
            }
            Circle = Moved;
            Other = Turned;
            ++Walked;
            ASSERT_EQ(Circle.Overlaps(Other), bOverlaps) << "case " << Index << ", step " << Step;
        }
    }
    // Guards against clearances so small that hardly any walk gets going.
    EXPECT_GT(Walked, 50000);
}

}  // namespace
}  // namespace Engine
