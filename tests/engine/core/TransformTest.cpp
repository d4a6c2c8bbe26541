#include "engine/core/Transform.h"

#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

// The turn by an angle about an axis, from the sine and cosine of its half, as a quaternion of the axis turned by it.
Quat About(float Degrees, const Vec3& Axis) {
    const FSinCos Half = SinCos(Degrees * Deg2Rad * 0.5f);
    return Quat(Half.Cos, Axis * Half.Sin);
}

// The Euler turn as the whole products of its axis turns: about z, then x, then y.
Quat ByAxisTurns(const Vec3& Angles) {
    const Quat Roll = About(Angles.z, {0, 0, 1});
    return Angles.x == 0 && Angles.y == 0 ? Roll : About(Angles.y, {0, 1, 0}) * About(Angles.x, {1, 0, 0}) * Roll;
}

std::array<std::uint32_t, 3> Bits(const Vec3& V) {
    return std::bit_cast<std::array<std::uint32_t, 3>>(V);
}

std::array<std::uint32_t, 4> Bits(const Quat& Q) {
    return {std::bit_cast<std::uint32_t>(Q.w), std::bit_cast<std::uint32_t>(Q.x), std::bit_cast<std::uint32_t>(Q.y),
            std::bit_cast<std::uint32_t>(Q.z)};
}

struct Transforms : testing::Test, Harness {
    Transforms() {
        Parent.SetLocalPosition({10, 0, 0});
        Parent.SetLocalEulerAngles({0, 0, 90});
        Parent.SetLocalScale(Vec3(2));
        Child.SetLocalPosition({1, 0, 0});
    }

    Transform& Parent = Object::Create("Parent").GetTransform();
    Transform& Child = Object::Create("Child").GetTransform();
};

TEST_F(Transforms, KeepingLocalValuesFollowsTheParent) {
    Child.SetParent(&Parent, EKeep::Local);
    EXPECT_THAT(Child.GetPosition(), IsNear({10, 2, 0}));
    EXPECT_THAT(Child.GetUp(), IsNear({-1, 0, 0}));
    Parent.SetLocalPosition({0, 0, 5});
    EXPECT_THAT(Child.GetPosition(), IsNear({0, 2, 5}));
    EXPECT_THAT(Child.InverseTransformPoint(Child.TransformPoint({3, 4, 5})), IsNear({3, 4, 5}));
}

TEST_F(Transforms, KeepingWorldValuesChangesTheLocalOnes) {
    Child.SetParent(&Parent);
    EXPECT_THAT(Child.GetPosition(), IsNear({1, 0, 0}));
    EXPECT_THAT(Child.GetLocalPosition(), IsNear({0, 4.5f, 0}));
    EXPECT_THAT(Child.GetLocalEulerAngles(), IsNear({0, 0, 270}));
    EXPECT_THAT(Child.GetScale(), IsNear({1, 1, 1}));
}

TEST_F(Transforms, PointsFollowAParentThatStopsAndStartsTurningAndScaling) {
    Child.SetParent(&Parent, EKeep::Local);
    EXPECT_THAT(Parent.InverseTransformPoint({10, 2, 0}), IsNear({1, 0, 0}));
    Parent.SetLocalRotation(NoRotation);
    Parent.SetLocalScale(Vec3(1));
    EXPECT_THAT(Child.GetPosition(), IsNear({11, 0, 0}));
    EXPECT_THAT(Parent.InverseTransformPoint({10, 2, 0}), IsNear({0, 2, 0}));
    Parent.SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(Child.GetPosition(), IsNear({10, 1, 0}));
    EXPECT_THAT(Parent.TransformPoint({0, 3, 0}), IsNear({7, 0, 0}));
}

// Parts that compare equal to no rotation and to a unit scale, negative zeros among them, leave a point as it is.
TEST_F(Transforms, ANoRotationOfNegativeZerosAndAUnitScaleLeavePointsAsTheyAre) {
    Parent.SetLocalPosition(Vec3(-0.f));
    Parent.SetLocalRotation(Quat(1, -0.f, -0.f, -0.f));
    Parent.SetLocalScale(Vec3(1));
    const Vec3 Point(-0.f, 2, -0.f);
    EXPECT_EQ(Bits(Parent.TransformPoint(Point)), Bits(Point));
}

// Each axis is divided by its own scale, to the bit, and one scaled to zero of either sign gives a positive 0.
TEST_F(Transforms, InversePointsDivideEachAxisByItsScaleOrGiveZero) {
    struct Case {
        Vec3 Scale;
        Vec3 Expected;
    };
    Parent.SetLocalPosition(Vec3(0));
    Parent.SetLocalRotation(NoRotation);
    for (const Case& C : std::initializer_list<Case>{{{0.5f, -4, 3}, {6, 1.75f, 2}},
                                                     {{2, 0, -0.f}, {1.5f, 0, 0}},
                                                     {{0, -0.f, 0}, {0, 0, 0}},
                                                     {{-0.f, 0x1p-100f, -0x1p100f}, {0, -0x7p100f, -0x6p-100f}}}) {
        SCOPED_TRACE(testing::Message() << C.Scale.x << " " << C.Scale.y << " " << C.Scale.z);
        Parent.SetLocalScale(C.Scale);
        EXPECT_EQ(Bits(Parent.InverseTransformPoint({3, -7, 6})), Bits(C.Expected));
    }
}

// A fresh placement that only moves takes a shortcut; a stale one, or one that turns or scales, takes the whole way.
TEST_F(Transforms, PointsComeOutAlikeFromAStaleAndAFreshPlacement) {
    struct FPose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };
    for (const FPose& Pose :
         {FPose{{10, -0.f, 3}, NoRotation, Vec3(1)}, FPose{Vec3(-0.f), NoRotation, Vec3(1)},
          FPose{{1, 2, 3}, FromEuler({0, 0, 90}), Vec3(1)}, FPose{{1, 2, 3}, NoRotation, {2, 1, 1}},
          FPose{{-4, 0, 1}, FromEuler({30, 0, 10}), {0, 3, 1}}, FPose{{5, 5, 5}, Quat(1, -0.f, 0, -0.f), Vec3(1)}}) {
        for (const Vec3& Point : {Vec3(-0.f), Vec3(1e-40f, -7, 2.5f), Vec3(-3, 0.1f, -0.f)}) {
            Parent.SetLocalPosition(Pose.Position + Vec3(1));
            Parent.SetLocalRotation(Pose.Rotation);
            Parent.SetLocalScale(Pose.Scale);
            Parent.SetLocalPosition(Pose.Position);
            const Vec3 Out = Parent.TransformPoint(Point);
            EXPECT_EQ(Bits(Parent.TransformPoint(Point)), Bits(Out));
            Parent.SetLocalPosition(Pose.Position + Vec3(1));
            Parent.SetLocalPosition(Pose.Position);
            const Vec3 In = Parent.InverseTransformPoint(Point);
            EXPECT_EQ(Bits(Parent.InverseTransformPoint(Point)), Bits(In));
        }
    }
}

// Under a parent that does not turn, a rotation of finite parts and no negative zero is taken as it is; any other, or
// one under a turning parent, takes the whole product. A new value equal to the old one in all but the signs of zeros
// leaves the world values as they were computed, so each case has transforms of its own and reads the parent's turn.
TEST_F(Transforms, RotationsUnderAParentThatDoesNotTurnHaveTheBitsOfTheWholeProducts) {
    const float Infinity = std::numeric_limits<float>::infinity();
    for (const Quat& Outer : {NoRotation, Quat(1, -0.f, -0.f, -0.f), Quat(1, 0, -0.f, 0), FromEuler({0, 0, 30})}) {
        for (const Quat& Inner :
             {FromEuler({10, 20, 30}), Quat(0.6f, 0, 0, -0.8f), Quat(-0.f, 0, 0, 1), Quat(1, -0.f, 0, 0),
              Quat(0.8f, 1e-40f, 0, 0.6f), Quat(NAN, 0, 0, 1), Quat(0, Infinity, 0, 1), Quat(1, 0, 0, -Infinity)}) {
            Transform& Outside = Object::Create("Outside").GetTransform();
            Transform& Set = Object::Create("Set", &Outside).GetTransform();
            Transform& Posed = Object::Create("Posed", &Outside).GetTransform();
            Outside.SetLocalRotation(Outer);
            const Quat Turn = Outside.GetRotation();
            Set.SetLocalRotation(Inner);
            EXPECT_EQ(Bits(Set.GetRotation()), Bits(Compose(Turn, Inner)));
            Set.SetRotation(Inner);
            EXPECT_EQ(Bits(Set.GetLocalRotation()), Bits(Compose(Conjugate(Turn), Inner)));
            Posed.SetPositionAndRotation({1, 2, 3}, Inner);
            EXPECT_EQ(Bits(Posed.GetLocalRotation()), Bits(Compose(Conjugate(Turn), Inner)));
        }
    }
}

TEST_F(Transforms, ACycleIsRefused) {
    Child.SetParent(&Parent);
    Parent.SetParent(&Child);
    EXPECT_EQ(Parent.GetParent(), nullptr);
    EXPECT_EQ(GetErrors().size(), 1u);
}

TEST_F(Transforms, ADestroyedOneJoinsNoParent) {
    Object::DestroyImmediate(&Child.GetObject());
    Child.SetParent(&Parent);
    Step();
    EXPECT_EQ(Parent.GetChildCount(), 0);
}

TEST_F(Transforms, AnObserverHearsOfAnAncestorsMoveOncePerRead) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    } Counter;
    Child.SetParent(&Parent);
    Child.AddObserver(Counter);
    Parent.SetLocalPosition({1, 1, 1});
    Parent.SetLocalPosition({2, 2, 2});
    EXPECT_EQ(Counter.Calls, 1);
    Child.GetPosition();
    Parent.SetLocalPosition({3, 3, 3});
    EXPECT_EQ(Counter.Calls, 2);
    Child.RemoveObserver(Counter);
}

// One observer is told on a path of its own; none, or several in the order they were added, on the other. The
// parent's observers hear before the child's.
TEST_F(Transforms, ObserversHearOnceEachInTheOrderTheyWereAdded) {
    struct FLogger final : ITransformObserver {
        std::vector<int>* Log = nullptr;
        int Id = 0;
        void OnTransformChanged() override { Log->push_back(Id); }
    };
    for (const int Count : {0, 1, 2, 3}) {
        SCOPED_TRACE(Count);
        std::vector<int> Log;
        std::vector<FLogger> Loggers(Count + 1);
        Child.SetParent(&Parent, EKeep::Local);
        for (int Index = 0; Index <= Count; ++Index) {
            Loggers[Index].Log = &Log;
            Loggers[Index].Id = Index;
            (Index < Count ? Parent : Child).AddObserver(Loggers[Index]);
        }
        std::vector<int> Expected(Count + 1);
        std::iota(Expected.begin(), Expected.end(), 0);
        for (const float X : {4.f, 5.f}) {
            Log.clear();
            Parent.SetLocalPosition({X, 0, 0});
            Parent.SetLocalPosition({X, 1, 0});
            EXPECT_EQ(Log, Expected);
            Child.GetPosition();
        }
        for (int Index = 0; Index <= Count; ++Index) {
            (Index < Count ? Parent : Child).RemoveObserver(Loggers[Index]);
        }
        Child.SetParent(nullptr);
    }
}

// The parent is read between its moves while its children are not; then one child reads one part of its placement.
TEST_F(Transforms, AChildReadAfterUnreadMovesOfItsParentHearsOfTheNextOne) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    };
    const std::function<void(Transform&)> Reads[] = {[](Transform& T) { T.GetPosition(); },
                                                     [](Transform& T) { T.GetRotation(); }};
    for (const auto& Read : Reads) {
        Transform& Mover = Object::Create("Mover").GetTransform();
        Transform& Reader = Object::Create("Reader").GetTransform();
        Transform& Idler = Object::Create("Idler").GetTransform();
        Reader.SetParent(&Mover, EKeep::Local);
        Idler.SetParent(&Mover, EKeep::Local);
        FCounter ReaderHeard;
        FCounter IdlerHeard;
        Reader.AddObserver(ReaderHeard);
        Idler.AddObserver(IdlerHeard);
        for (const float X : {1.f, 2.f}) {
            Mover.SetLocalPosition({X, 0, 0});
            Mover.GetPosition();
        }
        Read(Reader);
        Mover.SetLocalEulerAngles({0, 0, 90});
        EXPECT_EQ(ReaderHeard.Calls, 2);
        EXPECT_EQ(IdlerHeard.Calls, 1);
        EXPECT_THAT(Reader.GetUp(), IsNear({-1, 0, 0}));
        EXPECT_THAT(Idler.GetUp(), IsNear({-1, 0, 0}));
        EXPECT_THAT(Reader.GetPosition(), IsNear({2, 0, 0}));
        Reader.RemoveObserver(ReaderHeard);
        Idler.RemoveObserver(IdlerHeard);
    }
}

TEST_F(Transforms, AChildReadAfterItsParentMovedFollowsTheParentsNextTurn) {
    Child.SetParent(&Parent, EKeep::Local);
    Child.GetPosition();
    Parent.SetLocalPosition({0, 0, 0});
    EXPECT_THAT(Child.GetUp(), IsNear({-1, 0, 0}));
    Parent.SetLocalRotation(NoRotation);
    EXPECT_THAT(Child.GetUp(), IsNear({0, 1, 0}));
    EXPECT_THAT(Child.GetPosition(), IsNear({2, 0, 0}));
}

TEST_F(Transforms, AnObserverThatReadsOnlyThePositionHearsOfEveryMoveAfterIt) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    } Counter;
    Child.AddObserver(Counter);
    Child.SetLocalEulerAngles({0, 0, 45});
    Child.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(Counter.Calls, 1);
    EXPECT_THAT(Child.GetPosition(), IsNear({2, 0, 0}));
    Child.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Counter.Calls, 2);
    EXPECT_THAT(Child.GetUp(), IsNear({-0.7071f, 0.7071f, 0}));
    Child.RemoveObserver(Counter);
}

TEST_F(Transforms, APoseSetAtOnceMatchesAMoveThenATurnAndIsHeardOnce) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    } Counter;
    Transform& Twin = Object::Create("Twin").GetTransform();
    Child.SetParent(&Parent);
    Twin.SetParent(&Parent);
    Child.AddObserver(Counter);
    for (const float Degrees : {33.3f, -0.1f, 180.f}) {
        const Vec3 Position(Degrees / 7, 3.1f, -2);
        const Quat Rotation = FromEuler({0, 0, Degrees});
        Child.SetPositionAndRotation(Position, Rotation);
        Twin.SetPosition(Position);
        Twin.SetRotation(Rotation);
        EXPECT_EQ(Child.GetLocalPosition(), Twin.GetLocalPosition());
        EXPECT_EQ(Child.GetLocalRotation(), Twin.GetLocalRotation());
        EXPECT_THAT(Child.GetPosition(), IsNear(Position));
        Child.SetPositionAndRotation(Position, Rotation);
    }
    EXPECT_EQ(Counter.Calls, 3);
    Child.RemoveObserver(Counter);
}

// A world turn takes a shortcut for a rotation that is its own local and world one, under no parent or one that does
// not turn; the twin takes the world rotation through SetRotation. Both give the same bits to the turned transform and
// its child, and their observers hear alike: once per read, whichever part is read.
TEST_F(Transforms, AWorldTurnMatchesSettingTheTurnedRotation) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    };
    struct FCase {
        Quat Outer;
        Vec3 Start;
        float Degrees;
    };
    const std::function<void(Transform&)> Reads[] = {[](Transform& T) { T.GetPosition(); },
                                                     [](Transform& T) { T.GetRotation(); },
                                                     [](Transform& T) {
                                                         T.InverseTransformPoint({1, 2, 3});
                                                     }};
    for (const FCase& Case :
         {FCase{NoRotation, {0, 0, 30}, 10}, FCase{NoRotation, {0, 0, -30}, -10}, FCase{NoRotation, {0, 0, 0}, 0.5f},
          FCase{FromEuler({0, 0, 45}), {0, 0, 30}, 10}, FCase{FromEuler({20, 0, 0}), {0, 0, 5}, 90}}) {
        for (const bool bUnderParent : {false, true}) {
            SCOPED_TRACE(testing::Message() << Case.Degrees << (bUnderParent ? " under a parent" : " as a root"));
            std::array<Transform*, 2> Turned{};
            std::array<Transform*, 2> Children{};
            std::array<FCounter, 2> Heard;
            for (int Index = 0; Index < 2; ++Index) {
                Transform& Outer = Object::Create("Outer").GetTransform();
                Outer.SetLocalPosition({1, -2, 0});
                Outer.SetLocalRotation(Case.Outer);
                Turned[Index] = &Object::Create("Turned", bUnderParent ? &Outer : nullptr).GetTransform();
                Turned[Index]->SetLocalPosition({3, 1, 0});
                Turned[Index]->SetLocalEulerAngles(Case.Start);
                Children[Index] = &Object::Create("Child", Turned[Index]).GetTransform();
                Children[Index]->SetLocalPosition({0, 2, -1});
                Turned[Index]->AddObserver(Heard[Index]);
            }
            Transform& Shortcut = *Turned[0];
            Transform& Twin = *Turned[1];
            const auto TurnBoth = [&] {
                const Quat Turn = RotationAboutZ(Case.Degrees);
                Shortcut.RotateWorld(Turn);
                Twin.SetRotation(glm::normalize(Compose(Turn, Twin.GetRotation())));
                EXPECT_EQ(Heard[0].Calls, Heard[1].Calls);
            };
            for (const auto& Read : Reads) {
                TurnBoth();
                Read(Shortcut);
                Read(Twin);
                TurnBoth();
                TurnBoth();
                EXPECT_EQ(Bits(Shortcut.GetLocalRotation()), Bits(Twin.GetLocalRotation()));
                EXPECT_EQ(Bits(Shortcut.InverseTransformPoint({-4, 0.5f, 2})),
                          Bits(Twin.InverseTransformPoint({-4, 0.5f, 2})));
                EXPECT_EQ(Bits(Children[0]->GetPosition()), Bits(Children[1]->GetPosition()));
                EXPECT_EQ(Bits(Children[0]->GetRotation()), Bits(Children[1]->GetRotation()));
                EXPECT_EQ(Bits(Shortcut.GetRotation()), Bits(Twin.GetRotation()));
            }
            EXPECT_EQ(Heard[0].Calls, Heard[1].Calls);
            EXPECT_GE(Heard[0].Calls, 3);
            for (int Index = 0; Index < 2; ++Index) {
                Turned[Index]->RemoveObserver(Heard[Index]);
            }
        }
    }
}

// Zero angles, signed ones among them, turn exactly as the sine and cosine of their halves say, bit for bit.
TEST_F(Transforms, ZeroEulerAnglesKeepTheSignsOfTheirZeros) {
    for (const Vec3 Angles : {Vec3(0, 0, -0.f), Vec3(-0.f, 0, 0), Vec3(0, -0.f, 25), Vec3(-0.f, -0.f, -0.f),
                              Vec3(40, 0, -0.f), Vec3(-1e-44f, 0, 1e-44f), Vec3(0, 0, 0)}) {
        Child.SetLocalEulerAngles(Angles);
        EXPECT_EQ(Bits(Child.GetLocalRotation()), Bits(ByAxisTurns(Angles)))
            << Angles.x << " " << Angles.y << " " << Angles.z;
        EXPECT_EQ(Bits(RotationAboutZ(Angles.z)), Bits(About(Angles.z, {0, 0, 1})));
    }
    EXPECT_TRUE(std::signbit(RotationAboutZ(-0.f).z));
}

// Turns about all three axes leave out the products of zero parts; where a part or a sum may come out zero, or an
// angle is not finite, they fall back on the whole products.
TEST(Rotations, EulerAnglesTurnBitForBitAsTheProductsOfTheirAxisTurns) {
    const float Infinity = std::numeric_limits<float>::infinity();
    std::vector<Vec3> Cases{{30, 40, 50},        {-30, 40, -50},       {180, 180, 180},      {-180, 90, 360},
                            {1e-30f, 1e-30f, 1}, {1e-30f, 20, 1e-30f}, {1e-20f, 1e-20f, 0},  {10, 20, 0},
                            {10, 20, -0.f},      {0, 20, 30},          {20, -0.f, 30},       {90, 90, 90},
                            {1e6f, -3e5f, 7e4f}, {3e38f, 3e38f, 1},    {NAN, 10, 20},        {10, Infinity, 20},
                            {10, 20, -Infinity}, {0, 20, 0},           {20, 0, 0},           {0, -20, -0.f},
                            {-0.f, 20, 0},       {90, 90, -90},        {-90, 90, 90},        {180, 0, 180},
                            {40, 0, -0.f},       {-20, -0.f, -0.f},    {-1e-44f, 0, 1e-44f}, {1e6f, -3e5f, 0},
                            {-180, 90, -0.f},    {NAN, 10, 0},         {10, Infinity, -0.f}};
    for (int Step = 0; Step < 20000; ++Step) {
        Cases.emplace_back(Step * 0.37f - 3000, 725 - Step * 0.0731f, Step * 1.913f - 19000);
    }
    for (const Vec3& Angles : Cases) {
        EXPECT_EQ(Bits(FromEuler(Angles)), Bits(ByAxisTurns(Angles))) << Angles.x << " " << Angles.y << " " << Angles.z;
    }
}

TEST(Rotations, EulerAnglesRoundTripAndTurnAboutZThenXThenY) {
    for (const Vec3 Angles : {Vec3(0, 0, 180), Vec3(0, 0, 359), Vec3(20, 130, 250), Vec3(340, 0, 0), Vec3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(Angles)), IsNear(Angles));
    }
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), IsNear({1, 0, 0}));
    EXPECT_THAT(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), IsNear({0, 0, 1}));
    EXPECT_THAT(ToEuler(LookRotation({1, 0, 0}, {0, 1, 0})), IsNear({0, 90, 0}));
}

}  // namespace
}  // namespace Engine
