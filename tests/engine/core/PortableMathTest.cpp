/*
 * Holds the engine's own trigonometric and exponential functions to exact results. Tables of
 * hexadecimal floats give the expected values without any decimal rounding, and most comparisons
 * are for equality, down to the bits or the sign of zero. The remaining tests check functions
 * against each other, such as SinCos against Sin and Cos, and against the C library within a small
 * tolerance.
 */
#include "engine/core/PortableMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Pi rounded to float, which lies slightly above pi itself. The sine of this value is therefore a
// tiny negative number, not zero.
constexpr float FloatPi = 0x1.921fb6p+1f;

enum class E { Sin, Cos, Tan, Acos, Exp2 };

// Lets one table hold cases for several functions. The NaN at the end equals nothing, so a value
// outside the enumeration would fail its comparison.
float Evaluate(E Function, float X) {
    switch (Function) {
        case E::Sin:
            return Sin(X);
        case E::Cos:
            return Cos(X);
        case E::Tan:
            return Tan(X);
        case E::Acos:
            return Acos(X);
        case E::Exp2:
            return Exp2(X);
    }
    return NAN;
}

// The correctly rounded values, worked out to 200 bits.
TEST(PortableMath, MatchesCorrectlyRoundedValues) {
    struct FCase {
        E Function;
        float X;
        float Expected;
    };
    // Some rows sit where small errors show most. FloatPi / 2 lies just past the pole, so its
    // tangent is huge and negative. The last two Exp2 rows give results too small for a normal
    // float: 2 to the power of -149.2 is about 0.87 of the smallest positive float and rounds up
    // to it.
    for (const FCase& Case : std::initializer_list<FCase>{
             {E::Sin, 0x1p-1f, 0x1.eaee88p-2f},
             {E::Cos, 0x1p-1f, 0x1.c1528p-1f},
             {E::Tan, 0x1p-1f, 0x1.17b4f6p-1f},
             {E::Sin, 0x1p+0f, 0x1.aed548p-1f},
             {E::Cos, 0x1p+0f, 0x1.14a28p-1f},
             {E::Tan, 0x1p+0f, 0x1.8eb246p+0f},
             {E::Sin, -0x1.921fb6p-1f, -0x1.6a09e6p-1f},
             {E::Cos, -0x1.921fb6p-1f, 0x1.6a09e6p-1f},
             {E::Tan, -0x1.921fb6p-1f, -0x1p+0f},
             {E::Sin, 0x1.0624dep-10f, 0x1.0624dcp-10f},
             {E::Cos, 0x1.0624dep-10f, 0x1.fffffp-1f},
             {E::Tan, 0x1.0624dep-10f, 0x1.0624e4p-10f},
             {E::Sin, 0x1p+1f, 0x1.d18f6ep-1f},
             {E::Cos, 0x1p+1f, -0x1.aa2266p-2f},
             {E::Tan, 0x1p+1f, -0x1.17af62p+1f},
             {E::Sin, 0x1.921fb6p+1f, -0x1.777a5cp-24f},
             {E::Cos, 0x1.921fb6p+1f, -0x1p+0f},
             {E::Tan, 0x1.921fb6p+1f, 0x1.777a5cp-24f},
             {E::Sin, -0x1.2p+2f, 0x1.f47ed4p-1f},
             {E::Cos, -0x1.2p+2f, -0x1.afb5b6p-3f},
             {E::Tan, -0x1.2p+2f, -0x1.28ca0cp+2f},
             {E::Sin, 0x1.4p+3f, -0x1.1689fp-1f},
             {E::Cos, 0x1.4p+3f, -0x1.ad9ac8p-1f},
             {E::Tan, 0x1.4p+3f, 0x1.4bf5f4p-1f},
             {E::Sin, 0x1.9p+6f, -0x1.03425cp-1f},
             {E::Cos, 0x1.9p+6f, 0x1.b981dcp-1f},
             {E::Tan, 0x1.9p+6f, -0x1.2ca74ep-1f},
             {E::Sin, 0x1.f4p+9f, 0x1.a75cc2p-1f},
             {E::Cos, 0x1.f4p+9f, 0x1.1ff026p-1f},
             {E::Tan, 0x1.f4p+9f, 0x1.78672ap+0f},
             {E::Sin, 0x1.81cd6cp+13f, -0x1.68961p-1f},
             {E::Cos, 0x1.81cd6cp+13f, 0x1.6b7c4p-1f},
             {E::Tan, 0x1.81cd6cp+13f, -0x1.fbea92p-1f},
             {E::Sin, 0x1.86ap+16f, 0x1.24daaap-5f},
             {E::Cos, 0x1.86ap+16f, -0x1.ffac38p-1f},
             {E::Tan, 0x1.86ap+16f, -0x1.250a9ep-5f},
             {E::Sin, 0x1.921fb6p+0f, 0x1p+0f},
             {E::Cos, 0x1.921fb6p+0f, -0x1.777a5cp-25f},
             {E::Tan, 0x1.921fb6p+0f, -0x1.5d1494p+24f},
             {E::Acos, 0x1p-2f, 0x1.51700ep+0f},
             {E::Acos, -0x1p-1f, 0x1.0c1524p+1f},
             {E::Acos, 0x1.ccccccp-1f, 0x1.cdd9fcp-2f},
             {E::Acos, -0x1.ff7ceep-1f, 0x1.8c662ap+1f},
             {E::Acos, 0x1.a36e2ep-14f, 0x1.921928p+0f},
             {E::Acos, 0x1.6a09e6p-1f, 0x1.921fb6p-1f},
             {E::Exp2, -0x1.4p+3f, 0x1p-10f},
             {E::Exp2, -0x1.333334p-2f, 0x1.9fdf8cp-1f},
             {E::Exp2, 0x1p-1f, 0x1.6a09e6p+0f},
             {E::Exp2, 0x1.d9999ap+1f, 0x1.9fdf8cp+3f},
             {E::Exp2, 0x1.91p+6f, 0x1.306fep+100f},
             {E::Exp2, -0x1.fa6666p+6f, 0x1.51cb5cp-127f},
             {E::Exp2, -0x1.2a6666p+7f, 0x1p-149f},
         }) {
        EXPECT_EQ(Evaluate(Case.Function, Case.X), Case.Expected)
            << "function " << static_cast<int>(Case.Function) << " of " << std::hexfloat << Case.X;
    }
}

TEST(PortableMath, ArcTangentMatchesCorrectlyRoundedValuesInEveryQuadrant) {
    struct FCase {
        float Y, X, Expected;
    };
    // The first seven rows stay in the first quadrant while Y / X grows from 0.3 to 1000. The last
    // three visit the other quadrants, where the result must be moved by pi or change its sign:
    // (-1, -1) gives -3/4 pi.
    for (const FCase& Case : std::initializer_list<FCase>{
             {0x1.333334p-2f, 0x1p+0f, 0x1.2a73a8p-2f},
             {0x1p+0f, 0x1p+1f, 0x1.dac67p-2f},
             {0x1.99999ap-1f, 0x1p+0f, 0x1.5977a6p-1f},
             {0x1.4cccccp+0f, 0x1p+0f, 0x1.d48814p-1f},
             {0x1p+1f, 0x1p+0f, 0x1.1b6e1ap+0f},
             {0x1.4p+2f, 0x1p+0f, 0x1.5f9732p+0f},
             {0x1.f4p+9f, 0x1p+0f, 0x1.91de2cp+0f},
             {-0x1p+0f, -0x1p+0f, -0x1.2d97c8p+1f},
             {0x1.99999ap-3f, -0x1.8p+1f, 0x1.899a68p+1f},
             {-0x1.cp+2f, 0x1.47ae14p-7f, -0x1.91c216p+0f},
         }) {
        EXPECT_EQ(Atan2(Case.Y, Case.X), Case.Expected) << std::hexfloat << Case.Y << ", " << Case.X;
    }
}

TEST(PortableMath, DoubleArcSineIsWithinTwoUnitsInTheLastPlace) {
    // The fourth argument is just below 1, where the arc sine is steepest. The last is so small
    // that the cubic term vanishes in rounding and the result is the argument itself.
    for (const auto& [X, Expected] : std::initializer_list<std::pair<double, double>>{
             {0x1.999999999999ap-4, 0x1.9a49276037884p-4},
             {-0x1.0000000000000p-1, -0x1.0c152382d7366p-1},
             {0x1.8000000000000p-1, 0x1.b235315c680dcp-1},
             {0x1.ffffde7210be9p-1, 0x1.91c306b2c13adp+0},
             {0x1.12e0be826d695p-30, 0x1.12e0be826d695p-30},
         }) {
        // The distance from the expected value to the next larger double. Taking the absolute
        // value first keeps the step pointing away from zero for negative results too.
        const double Unit = std::nextafter(std::abs(Expected), Infinity) - std::abs(Expected);
        EXPECT_NEAR(Asin(X), Expected, 2 * Unit) << std::hexfloat << X;
    }
}

TEST(PortableMath, EdgesFollowTheCLibrary) {
    struct FCase {
        float Got, Expected;
    };
    // The sign of a zero matters here: with Y = 0, the sign of X chooses between 0 and pi, and the
    // sign of Y carries over to the result. For Exp2, 127 is the last whole power that fits a
    // float, and 128 overflows to infinity.
    for (const FCase& Case : std::initializer_list<FCase>{{Atan2(0.f, 0.f), 0.f},
                                                          {Atan2(-0.f, 0.f), -0.f},
                                                          {Atan2(0.f, -0.f), FloatPi},
                                                          {Atan2(-0.f, -1.f), -FloatPi},
                                                          {Atan2(1.f, 0.f), FloatPi / 2},
                                                          {Atan2(-Infinity, Infinity), -FloatPi / 4},
                                                          {Atan2(Infinity, -Infinity), 3 * FloatPi / 4},
                                                          {Atan2(1.f, -Infinity), FloatPi},
                                                          {Atan2(-1.f, Infinity), -0.f},
                                                          {Sin(-0.f), -0.f},
                                                          {Tan(-0.f), -0.f},
                                                          {Cos(0.f), 1.f},
                                                          {Acos(1.f), 0.f},
                                                          {Acos(-1.f), FloatPi},
                                                          {Acos(0.f), FloatPi / 2},
                                                          {Acos(-0.f), FloatPi / 2},
                                                          {Exp2(0.f), 1.f},
                                                          {Exp2(127.f), 0x1p127f},
                                                          {Exp2(128.f), Infinity},
                                                          {Exp2(-Infinity), 0.f},
                                                          {Exp2(-200.f), 0.f}}) {
        EXPECT_EQ(Case.Got, Case.Expected);
        // Needed besides the equality above, since -0 and 0 compare equal.
        EXPECT_EQ(std::signbit(Case.Got), std::signbit(Case.Expected)) << Case.Got;
    }
    // Kept out of the table because a NaN is not equal even to itself.
    for (const float NotANumber : {Sin(Infinity), Cos(-Infinity), Tan(NAN), Atan2(NAN, 1.f), Acos(1.5f), Exp2(NAN),
                                   static_cast<float>(Asin(-1.5))}) {
        EXPECT_TRUE(std::isnan(NotANumber));
    }
}

// Its own handling of the ends, of zero and of every other argument against the general arc tangent's.
TEST(PortableMath, AcosGivesTheBitsOfItsArcTangent) {
    const auto Bits = [](float Value) { return std::bit_cast<std::uint32_t>(Value); };
    std::vector<float> Arguments{0.f, 1.f, 0x1p-149f, 0x1p-126f, 0x1p-24f, 0.5f, std::nextafter(1.f, 0.f)};
    // The bit patterns of positive floats rise with their values, so counting up to the pattern of
    // 1 visits every size from zero to 1. Steps of 997 give about 1.07 million arguments.
    for (std::uint32_t Pattern = 0; Pattern < Bits(1.f); Pattern += 997) {
        Arguments.push_back(std::bit_cast<float>(Pattern));
    }
    // Walks over a copy, because push_back may move the vector's storage and would leave the loop
    // with dangling iterators.
    for (const float Magnitude : std::vector(Arguments)) {
        Arguments.push_back(-Magnitude);
    }
    for (const float X : Arguments) {
        // The side opposite the angle in a unit triangle, worked out in double so that only the
        // final cast rounds to float. For X = 0.5 it is the root of 0.75, about 0.866, and the arc
        // tangent of 0.866 over 0.5 is pi / 3.
        const double Opposite = std::sqrt((1.0 - X) * (1.0 + X));
        EXPECT_EQ(Bits(Acos(X)), Bits(static_cast<float>(Atan2(Opposite, static_cast<double>(X)))))
            << std::hexfloat << X;
    }
}

// Across every quadrant, the sizes at which the reduction changes its way of rounding, and the edges.
TEST(PortableMath, SinCosGivesTheBitsOfSinAndCos) {
    const auto Bits = [](float Value) { return std::bit_cast<std::uint32_t>(Value); };
    std::vector<float> Arguments{0.f, -0.f, Infinity, -Infinity, NAN, 0x1p51f, 0x1.921fb6p51f, 0x1p60f, -0x1p100f};
    // Growing by a sixteenth each time takes about 960 steps from 2^-20 to 2^64. The neighbouring
    // float is added to each, so arguments that differ only in the last bit are covered as well.
    for (float X = 0x1p-20f; X < 0x1p64f; X *= 1.0625f) {
        Arguments.insert(Arguments.end(), {X, -X, std::nextafter(X, Infinity)});
    }
    for (const float X : Arguments) {
        const FSinCos Both = SinCos(X);
        // NaNs may differ in their bits, so here it is enough that both results are NaN.
        if (std::isnan(Sin(X))) {
            EXPECT_TRUE(std::isnan(Both.Sin) && std::isnan(Both.Cos)) << std::hexfloat << X;
            continue;
        }
        EXPECT_EQ(Bits(Both.Sin), Bits(Sin(X))) << std::hexfloat << X;
        EXPECT_EQ(Bits(Both.Cos), Bits(Cos(X))) << std::hexfloat << X;
    }
}

// glibc's float functions stay within one unit of the true value, so neither may stray further from the other
// than two units anywhere in the ranges the game uses.
TEST(PortableMath, AgreesWithTheCLibraryAcrossTheGamesRanges) {
    // The tolerance scales with the reference: two steps to its next larger float. A NaN on either
    // side fails, as its comparison is false.
    const auto Near = [](float Got, float Reference) {
        return std::abs(Got - Reference) <= 2 * (std::nextafter(std::abs(Reference), Infinity) - std::abs(Reference));
    };
    // X runs from -246 to 246 while Y falls from 17 to -11. The arguments of Acos span -1 to 1,
    // reaching both ends exactly, and those of Exp2 span -100 to 100.
    for (int Step = -20000; Step <= 20000; ++Step) {
        const float X = Step * 0.0123f;
        const float Y = 3 - Step * 0.0007f;
        ASSERT_TRUE(Near(Sin(X), std::sin(X))) << std::hexfloat << X;
        ASSERT_TRUE(Near(Cos(X), std::cos(X))) << std::hexfloat << X;
        ASSERT_TRUE(Near(Tan(X), std::tan(X))) << std::hexfloat << X;
        ASSERT_TRUE(Near(Atan2(Y, X), std::atan2(Y, X))) << std::hexfloat << Y << ", " << X;
        ASSERT_TRUE(Near(Acos(Step / 20000.f), std::acos(Step / 20000.f))) << Step;
        ASSERT_TRUE(Near(Exp2(Step / 200.f), std::exp2(Step / 200.f))) << Step;
    }
}

}  // namespace
}  // namespace Engine
