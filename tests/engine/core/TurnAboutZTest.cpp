/*
 * Compares GetTurnAboutZ, the short way to a transform's turn about z, with the full GetRotation
 * and GetScale, bit for bit. A parent and its child are given pairs of turns and scales, and the
 * short form has to match the whole one or, where either rotation leaves the z axis, come back
 * empty. The last test checks that reading the short form counts as a read for change
 * notifications.
 */
#include "engine/core/Transform.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {
namespace {

// A turn about z with the given zeros in x and y, written part by part.
Quat AboutZ(float Degrees, float X = 0, float Y = 0) {
    // A quaternion holds the sine and cosine of half the angle, so 90 degrees gives w and z of
    // about 0.707 each.
    const FSinCos Half = SinCos(Degrees * Deg2Rad * 0.5f);
    return Quat(Half.Cos, X, Y, Half.Sin);
}

std::uint32_t Bits(float Value) {
    return std::bit_cast<std::uint32_t>(Value);
}

// The same bits, or zeros of either sign.
void ExpectSameUpToZeroSign(float Shortcut, float General) {
    // Both zeros compare equal to 0, so -0 against 0 passes here; a NaN does not, and goes on to
    // the comparison of bits.
    if (General == 0) {
        EXPECT_EQ(Shortcut, 0);
    } else {
        EXPECT_EQ(Bits(Shortcut), Bits(General));
    }
}

// The short turn is read before GetRotation and GetScale, which could otherwise refresh what it is
// meant to find stale.
void ExpectAgreesWithTheWholeTurn(const Transform& Place) {
    const std::optional<Transform::FTurnAboutZ> Turn = Place.GetTurnAboutZ();
    ASSERT_TRUE(Turn);
    const Quat Rotation = Place.GetRotation();
    const Vec3 Scale = Place.GetScale();
    ExpectSameUpToZeroSign(Turn->Z, Rotation.z);
    ExpectSameUpToZeroSign(Turn->W, Rotation.w);
    for (int Axis = 0; Axis < 3; ++Axis) {
        EXPECT_EQ(Bits(Turn->Scale[Axis]), Bits(Scale[Axis]));
    }
}

struct TurnsAboutZ : testing::Test, Harness {
    TurnsAboutZ() { Child.SetParent(&Parent, EKeep::Local); }

    Transform& Parent = Object::Create("Parent").GetTransform();
    Transform& Child = Object::Create("Child").GetTransform();
};

// Found stale from the parent's turn and read again fresh from the cache, against the turn built whole.
TEST_F(TurnsAboutZ, AgreeWithTheWholeTurnStaleAndFresh) {
    struct Case {
        Quat Outer;
        Quat Inner;
        Vec3 OuterScale;
        Vec3 InnerScale;
    };
    // The scales reach the ends of the float range: 1e-20 times 1e-20 falls below the smallest
    // normal float, and 1e20 times 1e20 passes the largest.
    for (const Case& C : std::initializer_list<Case>{
             {AboutZ(90), AboutZ(0), Vec3(1), Vec3(1)},
             {AboutZ(-90, -0.f, 0), AboutZ(33.3f, 0, -0.f), Vec3(2, 0.5f, 1), Vec3(1.5f, 3, 1)},
             {AboutZ(180), AboutZ(-180, -0.f, -0.f), Vec3(-1, 2, 1), Vec3(0.3f, -0.7f, 2)},
             {AboutZ(270), AboutZ(90), Vec3(1e-20f, 1e20f, 1), Vec3(1e-20f, 1e20f, 1)},
             {Quat(-0.f, -0.f, -0.f, -0.f), AboutZ(45), Vec3(1), Vec3(0, -0.f, 1)},
             {AboutZ(-0.1f), AboutZ(0.1f), Vec3(1), Vec3(1)},
         }) {
        SCOPED_TRACE(testing::Message() << C.Outer.z << " " << C.Inner.z);
        Parent.SetLocalRotation(C.Outer);
        Parent.SetLocalScale(C.OuterScale);
        Child.SetLocalRotation(C.Inner);
        Child.SetLocalScale(C.InnerScale);
        ExpectAgreesWithTheWholeTurn(Child);
        ExpectAgreesWithTheWholeTurn(Child);
        ExpectAgreesWithTheWholeTurn(Parent);
    }
}

TEST_F(TurnsAboutZ, GiveNothingWhereEitherRotationTurnsAboutAnotherAxis) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Quat Outer;
        Quat Inner;
    };
    // There is no tolerance: 1e-30 in y is enough to refuse, though its square would underflow to
    // zero, and so is a NaN in x.
    for (const Case& C : std::initializer_list<Case>{{FromEuler({10, 0, 30}), AboutZ(20)},
                                                     {AboutZ(20), FromEuler({0, -5, 0})},
                                                     {AboutZ(20, NaN, 0), AboutZ(20)},
                                                     {AboutZ(20), AboutZ(20, 0, 1e-30f)}}) {
        Parent.SetLocalRotation(C.Outer);
        Child.SetLocalRotation(C.Inner);
        EXPECT_FALSE(Child.GetTurnAboutZ());
    }
}

// Either a turn of the transform itself, which leaves its position fresh, or a move of its parent.
TEST_F(TurnsAboutZ, AReadArmsTheNextNotification) {
    struct FCounter final : ITransformObserver {
        int Calls = 0;
        void OnTransformChanged() override { ++Calls; }
    };
    const std::function<void(Transform&, Transform&, float)> Changes[] = {
        [](Transform&, Transform& Reader, float Degrees) { Reader.SetLocalRotation(AboutZ(Degrees)); },
        [](Transform& Mover, Transform&, float Degrees) {
            Mover.SetLocalPosition({Degrees, 0, 0});
        }};
    for (const auto& Change : Changes) {
        // Each change gets a counter of its own, removed before it goes out of scope because the
        // child outlives it.
        FCounter Heard;
        Child.AddObserver(Heard);
        Change(Parent, Child, 10);
        EXPECT_EQ(Heard.Calls, 1);
        // Without this read the second change would come while the first was still unread; the
        // count has to go from 1 to 2.
        EXPECT_TRUE(Child.GetTurnAboutZ());
        Change(Parent, Child, 20);
        EXPECT_EQ(Heard.Calls, 2);
        Child.RemoveObserver(Heard);
    }
}

}  // namespace
}  // namespace Engine
