#include "engine/core/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Everything below is plain IEEE arithmetic evaluated in double; the build turns contraction into fused
// multiply-adds off, so no processor rounds a step differently.
namespace Engine {
namespace {

constexpr double Pi = 3.14159265358979311600e+00;
constexpr double PiLow = 1.22464679914735317720e-16;
constexpr double HalfPi = 1.57079632679489655800e+00;
constexpr double QuarterPi = 7.85398163397448278999e-01;
constexpr double TwoOverPi = 6.36619772367581382433e-01;
// Pi / 2 in parts: the first two hold 33 bits each, so a quadrant count below 2^20 multiplies them exactly.
constexpr double HalfPi1 = 1.57079632673412561417e+00;
constexpr double HalfPi2 = 6.07710050630396597660e-11;
constexpr double HalfPi3 = 2.02226624879595063154e-21;
constexpr double Ln2 = 6.93147180559945286227e-01;

// Minimax polynomials of sine and cosine on [-pi/4, pi/4].
constexpr double S1 = -1.66666666666666324348e-01;
constexpr double S2 = 8.33333333332248946124e-03;
constexpr double S3 = -1.98412698298579493134e-04;
constexpr double S4 = 2.75573137070700676789e-06;
constexpr double S5 = -2.50507602534068634195e-08;
constexpr double S6 = 1.58969099521155010221e-10;
constexpr double C1 = 4.16666666666666019037e-02;
constexpr double C2 = -1.38888888888741095749e-03;
constexpr double C3 = 2.48015872894767294178e-05;
constexpr double C4 = -2.75573143513906633035e-07;
constexpr double C5 = 2.08757232129817482790e-09;
constexpr double C6 = -1.13596475577881948265e-11;

// Arc tangent: atan(0.5), atan(1), atan(1.5) and atan(inf) in high and low parts, and a polynomial of
// atan(t) / t - 1 in t^2 for |t| <= 7/16.
constexpr double AtanHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01, 9.82793723247329054082e-01,
                               1.57079632679489655800e+00};
constexpr double AtanLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17,
                              6.12323399573676603587e-17};
constexpr double AT[] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
                         -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                         6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
                         -3.65315727442169155270e-02, 1.62858201153657823623e-02};

// The sine and cosine kernels side by side in the two lanes of a vector, each lane taking the steps of its own
// polynomial in its order: R + R * Z * (S1 + Z * (S2 + ...)) and 1 - 0.5 * Z + Z * Z * (C1 + Z * (C2 + ...)).
struct FKernels {
    double Sin = 0;
    double Cos = 1;
};

inline FKernels Kernels(double R) {
    using FPair = double __attribute__((vector_size(16)));
    const double Z = R * R;
    const FPair Zs = {Z, Z};
    FPair Sum = Zs * FPair{S6, C6};
    Sum = Zs * (FPair{S5, C5} + Sum);
    Sum = Zs * (FPair{S4, C4} + Sum);
    Sum = Zs * (FPair{S3, C3} + Sum);
    Sum = Zs * (FPair{S2, C2} + Sum);
    const FPair Both = FPair{R, 1 - 0.5 * Z} + FPair{R * Z, Z * Z} * (FPair{S1, C1} + Sum);
    // A zero keeps its sign as its own sine.
    return {R == 0 ? R : Both[0], Both[1]};
}

// X less a whole number of quarter turns, and that number modulo 4.
struct FReduced {
    double R = 0;
    int Quadrant = 0;
};

// std::nearbyint in the default rounding mode, halves to even, without its library call where it can: below 2^51,
// adding 1.5 * 2^52 leaves no bits for a fraction, and taking it away again is exact.
double RoundToWhole(double X) {
    constexpr double Shift = 0x1.8p52;
    if (!(std::abs(X) < 0x1p51)) {
        return std::nearbyint(X);
    }
    const double Whole = (X + Shift) - Shift;
    return std::copysign(Whole, X);
}

// A whole number modulo 4. Below 2^51 it converts to an integer exactly, whose last two bits are that.
int QuadrantOf(double Whole) {
    if (std::abs(Whole) < 0x1p51) {
        return static_cast<int>(static_cast<std::int64_t>(Whole) & 3);
    }
    return static_cast<int>(Whole - 4 * std::floor(Whole / 4));
}

FReduced Reduce(double X) {
    if (std::abs(X) <= QuarterPi) {
        return {X, 0};
    }
    const double K = RoundToWhole(X * TwoOverPi);
    const double R = ((X - K * HalfPi1) - K * HalfPi2) - K * HalfPi3;
    return {R, QuadrantOf(K)};
}

double SinOfTurn(int Quadrant, const FKernels& Kernel) {
    const double Value = Quadrant % 2 == 0 ? Kernel.Sin : Kernel.Cos;
    return Quadrant >= 2 ? -Value : Value;
}

double CosOfTurn(int Quadrant, const FKernels& Kernel) {
    const double Value = Quadrant % 2 == 0 ? Kernel.Cos : Kernel.Sin;
    return Quadrant == 1 || Quadrant == 2 ? -Value : Value;
}

double SinOf(double X) {
    if (!std::isfinite(X)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const FReduced Turn = Reduce(X);
    return SinOfTurn(Turn.Quadrant, Kernels(Turn.R));
}

double CosOf(double X) {
    if (!std::isfinite(X)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const FReduced Turn = Reduce(X);
    return CosOfTurn(Turn.Quadrant, Kernels(Turn.R));
}

// Arc tangent of a non-negative X, reduced around the nearest of 0, 0.5, 1, 1.5 and infinity.
double AtanOfPositive(double X) {
    int Base = -1;
    double T = X;
    if (X >= 2.4375) {
        Base = 3;
        T = -1 / X;
    } else if (X >= 1.1875) {
        Base = 2;
        T = (X - 1.5) / (1 + 1.5 * X);
    } else if (X >= 0.6875) {
        Base = 1;
        T = (X - 1) / (X + 1);
    } else if (X >= 0.4375) {
        Base = 0;
        T = (2 * X - 1) / (2 + X);
    }
    const double Z = T * T;
    const double W = Z * Z;
    const double Odd = Z * (AT[0] + W * (AT[2] + W * (AT[4] + W * (AT[6] + W * (AT[8] + W * AT[10])))));
    const double Even = W * (AT[1] + W * (AT[3] + W * (AT[5] + W * (AT[7] + W * AT[9]))));
    if (Base < 0) {
        return T - T * (Odd + Even);
    }
    return AtanHigh[Base] - ((T * (Odd + Even) - AtanLow[Base]) - T);
}

// Atan2 away from its special cases: both finite, and neither zero.
double AtanOfFinite(double Y, double X) {
    const double Angle = AtanOfPositive(std::abs(Y / X));
    return std::copysign(X > 0 ? Angle : Pi - (Angle - PiLow), Y);
}

double AtanOfBothInfinite(double Y, double X) {
    return std::copysign(X > 0 ? QuarterPi : 3 * QuarterPi, Y);
}

// 1 - X^2 without losing the digits of X close to 1.
double OneLessSquare(double X) {
    return (1 - X) * (1 + X);
}

// e^T for |T| <= ln(2) / 2, by its Taylor series to the 13th power.
double ExpOfSmall(double T) {
    double Sum = 1;
    for (int Power = 13; Power >= 1; --Power) {
        Sum = 1 + T * Sum / Power;
    }
    return Sum;
}

inline FSinCos SinCosOf(float X) {
    if (!std::isfinite(X)) {
        return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    }
    const FReduced Turn = Reduce(X);
    const FKernels Kernel = Kernels(Turn.R);
    return {static_cast<float>(SinOfTurn(Turn.Quadrant, Kernel)), static_cast<float>(CosOfTurn(Turn.Quadrant, Kernel))};
}

}  // namespace

float Sin(float X) {
    return static_cast<float>(SinOf(X));
}

double Sin(double X) {
    return SinOf(X);
}

float Cos(float X) {
    return static_cast<float>(CosOf(X));
}

FSinCos SinCos(float X) {
    return SinCosOf(X);
}

std::array<FSinCos, 3> SinCos(const std::array<float, 3>& X) {
    return {SinCosOf(X[0]), SinCosOf(X[1]), SinCosOf(X[2])};
}

float Tan(float X) {
    if (!std::isfinite(X)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const FReduced Turn = Reduce(X);
    const FKernels Kernel = Kernels(Turn.R);
    return static_cast<float>(Turn.Quadrant % 2 == 0 ? Kernel.Sin / Kernel.Cos : -Kernel.Cos / Kernel.Sin);
}

double Atan2(double Y, double X) {
    if (std::isnan(X) || std::isnan(Y)) {
        return X + Y;
    }
    if (Y == 0) {
        return std::signbit(X) ? std::copysign(Pi, Y) : Y;
    }
    if (X == 0 || (std::isinf(Y) && !std::isinf(X))) {
        return std::copysign(HalfPi, Y);
    }
    if (std::isinf(X)) {
        return std::isinf(Y) ? AtanOfBothInfinite(Y, X) : std::copysign(X > 0 ? 0 : Pi, Y);
    }
    return AtanOfFinite(Y, X);
}

float Atan2(float Y, float X) {
    return static_cast<float>(Atan2(static_cast<double>(Y), static_cast<double>(X)));
}

double Asin(double X) {
    return std::abs(X) > 1 ? std::numeric_limits<double>::quiet_NaN() : Atan2(X, std::sqrt(OneLessSquare(X)));
}

// Atan2(sqrt(1 - X^2), X) without its tests for NaNs and infinities, which cannot arise: the first argument is finite
// and above zero but at the ends, where it is zero.
float Acos(float X) {
    if (!(std::abs(X) < 1)) {
        return std::abs(X) == 1 ? (X < 0 ? static_cast<float>(Pi) : 0.f) : std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(X == 0 ? HalfPi : AtanOfFinite(std::sqrt(OneLessSquare(X)), X));
}

float Exp2(float X) {
    if (std::isnan(X) || X >= 128) {
        return X + std::numeric_limits<float>::infinity();
    }
    if (X < -150) {
        return 0;
    }
    const double Whole = std::nearbyint(X);
    const double Fraction = X - Whole;
    return static_cast<float>(ExpOfSmall(Fraction * Ln2) * std::ldexp(1.0, static_cast<int>(Whole)));
}

}  // namespace Engine
