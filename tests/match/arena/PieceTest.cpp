#include "match/arena/Piece.h"

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace Gorvane {
namespace {

using namespace Engine;

struct PieceTest : testing::Test, Harness {};

// A piece plays its move and its turn in one track; a twin moved and turned by a tween for each must match it bit for
// bit in every frame, to the end and past it.
TEST_F(PieceTest, FallsWithTheBitsOfAMoveAndATurnOfTheirOwn) {
    struct FCase {
        const char* Name;
        Vec3 Position;
        Vec3 Angles;
        float Height;
        double Delta;
    };
    for (const FCase& Case :
         std::initializer_list<FCase>{{"upright", {0.2f, 0.5f, 0.2f}, Vec3(0), 0, FrameTime},
                                      {"turned", {-0.2f, 1.25f, 0.3f}, {30, 200, -90}, 0, FrameTime},
                                      {"waiting, on uneven frames", {0, 0.1f, -0.4f}, {0, 0, 45}, 0.6f, 0.013}}) {
        SCOPED_TRACE(Case.Name);
        Object& Fallen = Object::Create("Piece");
        Object& Twin = Object::Create("Twin");
        for (const Object* Each : {&Fallen, &Twin}) {
            Each->GetTransform().SetLocalPosition(Case.Position);
            Each->GetTransform().SetLocalEulerAngles(Case.Angles);
        }
        Piece& Part = Fallen.AddComponent<Piece>();
        Part.Height = Case.Height;
        Step();

        Part.Break(Vec2(0), {});
        const float Delay = std::max(0.f, Case.Height - Case.Position.y);
        Tweens::LocalMove(Twin.GetTransform(), Part.FinalPosition, Part.Duration)
            .SetEase(EEase::Linear)
            .SetDelay(Delay);
        Tweens::LocalRotate(Twin.GetTransform(), Part.RotateMF, Part.Duration).SetEase(EEase::OutCubic).SetDelay(Delay);
        const Transform& Shown = Fallen.GetTransform();
        const Transform& Expected = Twin.GetTransform();
        for (double Played = 0; Played < Delay + Part.Duration + 0.1; Played += Case.Delta) {
            Step(1, Case.Delta);
            ASSERT_TRUE(IsSameBits(Shown.GetLocalPosition(), Expected.GetLocalPosition())) << Played;
            ASSERT_TRUE(IsSameBits(Shown.GetLocalRotation(), Expected.GetLocalRotation())) << Played;
        }
        EXPECT_EQ(Shown.GetLocalPosition(), Part.FinalPosition);
        Object::DestroyImmediate(&Fallen);
        Object::DestroyImmediate(&Twin);
    }
}

}  // namespace
}  // namespace Gorvane
