#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Same bits, or a NaN for a NaN.
testing::AssertionResult AreAlike(float Got, float Expected) {
    if (std::isnan(Expected) ? std::isnan(Got)
                             : std::bit_cast<std::uint32_t>(Got) == std::bit_cast<std::uint32_t>(Expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << std::hexfloat << Got << " for " << Expected;
}

// Parts that round, cancel, overflow, underflow or carry signed zeros, and plain ones in between.
std::vector<float> Parts() {
    const float Infinity = std::numeric_limits<float>::infinity();
    std::vector<float> Values{0.f,    -0.f,  1.f,    -1.f,     0.5f,      1e-40f, -1e-40f,
                              1e-20f, 3e38f, -3e38f, Infinity, -Infinity, NAN};
    for (int Step = 1; Step <= 7; ++Step) {
        Values.push_back(std::sin(Step * 1.7f) * 1.3f);
    }
    return Values;
}

// Every product of a few parts in each place, and a long walk through plain ones.
TEST(Lanes, ComposeAndRotateGiveTheBitsOfGlmsProducts) {
    const std::vector<float> Values = Parts();
    const auto Part = [&](std::size_t Index) { return Values[Index % Values.size()]; };
    for (std::size_t Index = 0; Index < 200000; ++Index) {
        const Quat P(Part(Index), Part(Index / 3), Part(Index / 7 + 1), Part(Index / 11 + 2));
        const Quat Q(Part(Index / 13 + 3), Part(Index / 2), Part(Index / 5 + 4), Part(Index / 17 + 5));
        const Vec3 V(Part(Index / 19 + 6), Part(Index / 23), Part(Index + 8));
        const Quat Composed = Compose(P, Q);
        const Quat Expected = P * Q;
        const Vec3 Rotated = Rotate(P, V);
        const Vec3 Turned = P * V;
        for (int Axis = 0; Axis < 4; ++Axis) {
            ASSERT_TRUE(AreAlike(Composed[Axis], Expected[Axis])) << Index << " part " << Axis;
        }
        for (int Axis = 0; Axis < 3; ++Axis) {
            ASSERT_TRUE(AreAlike(Rotated[Axis], Turned[Axis])) << Index << " axis " << Axis;
        }
    }
}

// The sign bits themselves, of NaNs and zeros too, as the glm's negations give them.
TEST(Lanes, ConjugateGivesTheBitsOfGlms) {
    const std::vector<float> Values = Parts();
    for (std::size_t Index = 0; Index < Values.size(); ++Index) {
        const Quat Rotation(Values[Index], Values[(Index + 1) % Values.size()], -Values[(Index + 5) % Values.size()],
                            Values[(Index + 9) % Values.size()]);
        const Quat Expected = glm::conjugate(Rotation);
        const Quat Got = Conjugate(Rotation);
        for (int Axis = 0; Axis < 4; ++Axis) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(Got[Axis]), std::bit_cast<std::uint32_t>(Expected[Axis]))
                << Index << " part " << Axis;
        }
    }
}

// Each part in turn differs, or is a zero of the other sign, or a NaN on one side or both.
TEST(Lanes, IsDifferentAnswersAsGlmsComparison) {
    const std::vector<float> Values = Parts();
    for (const float First : Values) {
        for (const float Second : Values) {
            for (int Axis = 0; Axis < 4; ++Axis) {
                Quat A(0.5f, -0.f, 1e-40f, 3e38f);
                Quat B = A;
                A[Axis] = First;
                B[Axis] = Second;
                ASSERT_EQ(IsDifferent(A, B), A != B) << First << " and " << Second << " in part " << Axis;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
