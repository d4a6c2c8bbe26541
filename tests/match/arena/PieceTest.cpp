/*
 * Compares the fall of broken arena parts with ordinary tweens, one frame at a time. Each test
 * stands two equal objects, breaks the part on one and gives the other separate tweens built from
 * that part's own fields. No frame may pass between the break and the tweens, as both must start
 * on the same one. A shared helper then steps the two together and compares bits, so even a
 * different order of rounding shows up.
 */
#include "match/arena/Piece.h"

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "match/arena/ExplodingPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace Gorvane {
namespace {

using namespace Engine;

// A piece plays its way and its turn in one track. A twin that stands as the piece stood, moved and turned by a tween
// for each, must match it bit for bit in every frame, to the end and past it.
struct PieceTest : testing::Test, Harness {
    struct FStance {
        const char* Name;
        Vec3 Position;
        Vec3 Angles;
        // Length of one frame in seconds. The odd 0.013 makes frames fall elsewhere than at the
        // usual rate.
        double Delta;
    };
    static constexpr FStance Stances[] = {
        {"upright", {0.2f, 0.5f, 0.2f}, Vec3(0), FrameTime},
        {"turned", {-0.2f, 1.25f, 0.3f}, {30, 200, -90}, FrameTime},
        {"turned, on uneven frames", {0, 0.1f, -0.4f}, {0, 0, 45}, 0.013},
    };

    Object& Stand(const char* Name, const FStance& Stance) {
        Object& Made = Object::Create(Name);
        Made.GetTransform().SetLocalPosition(Stance.Position);
        Made.GetTransform().SetLocalEulerAngles(Stance.Angles);
        return Made;
    }

    // A failed ASSERT leaves this helper only, so the caller goes on to its own checks and still
    // destroys both objects.
    void ExpectSameFall(const Transform& Shown, const Transform& Expected, double Seconds, double Delta) {
        // The extra 0.1 seconds show that neither object moves on after its end.
        for (double Played = 0; Played < Seconds + 0.1; Played += Delta) {
            Step(1, Delta);
            ASSERT_TRUE(IsSameBits(Shown.GetLocalPosition(), Expected.GetLocalPosition())) << Played;
            ASSERT_TRUE(IsSameBits(Shown.GetLocalRotation(), Expected.GetLocalRotation())) << Played;
        }
    }
};

TEST_F(PieceTest, TopplesWithTheBitsOfAMoveAndATurnOfTheirOwn) {
    for (const FStance& Stance : Stances) {
        for (const float Height : {0.f, 0.6f}) {
            SCOPED_TRACE(testing::Message() << Stance.Name << ", waiting below " << Height);
            Object& Fallen = Stand("Piece", Stance);
            Object& Twin = Stand("Twin", Stance);
            Piece& Part = Fallen.AddComponent<Piece>();
            Part.Height = Height;
            Step();

            Part.Break(Vec2(0), {});
            // A part below Height waits one second per unit missing: upright at 0.5 under 0.6
            // waits 0.1, while the one at 1.25 starts at once.
            const float Delay = std::max(0.f, Height - Stance.Position.y);
            Tweens::LocalMove(Twin.GetTransform(), Part.FinalPosition, Part.Duration)
                .SetEase(EEase::Linear)
                .SetDelay(Delay);
            // The turn slows down while the move runs evenly, so one shared ease for both would
            // not match.
            Tweens::LocalRotate(Twin.GetTransform(), Part.RotateMF, Part.Duration)
                .SetEase(EEase::OutCubic)
                .SetDelay(Delay);
            ExpectSameFall(Fallen.GetTransform(), Twin.GetTransform(), Delay + Part.Duration, Stance.Delta);
            EXPECT_EQ(Fallen.GetTransform().GetLocalPosition(), Part.FinalPosition);
            Object::DestroyImmediate(&Fallen);
            Object::DestroyImmediate(&Twin);
        }
    }
}

TEST_F(PieceTest, FliesWithTheBitsOfAPathAndATurnOfTheirOwn) {
    for (const FStance& Stance : Stances) {
        SCOPED_TRACE(Stance.Name);
        Object& Fallen = Stand("Part", Stance);
        Object& Twin = Stand("Twin", Stance);
        ExplodingPart& Part = Fallen.AddComponent<ExplodingPart>();
        // Equal bounds leave one possible radius, so the landing point can be worked out below.
        Part.MinRadius = Part.MaxRadius = 3;
        Step();

        const Vec2 Direction = Normalized(Vec2(0.6f, -0.8f));
        Part.Break(Direction, {});
        // The flat direction's y becomes z and the height is kept. From (0.2, 0.5, 0.2) the part
        // lands at (2, 0.5, -2.2).
        const Vec3 To = Stance.Position + Part.MaxRadius * Vec3(Direction.x, 0, Direction.y);
        // The path's middle point lies halfway along the ground line, raised by Offset.
        const Vec3 Arc[] = {Stance.Position, (Stance.Position + To) * 0.5f + Vec3(0, Part.Offset, 0), To};
        Tweens::LocalPath(Twin.GetTransform(), Arc, Part.ExpDuration).SetEase(EEase::Linear);
        Tweens::LocalRotate(Twin.GetTransform(), Part.RotateVector, Part.ExpDuration, ERotateMode::FullTurns);
        ExpectSameFall(Fallen.GetTransform(), Twin.GetTransform(), Part.ExpDuration, Stance.Delta);
        EXPECT_EQ(Fallen.GetTransform().GetLocalPosition(), To);
        Object::DestroyImmediate(&Fallen);
        Object::DestroyImmediate(&Twin);
    }
}

}  // namespace
}  // namespace Gorvane
