#pragma once

#include "engine/core/PortableMath.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// World axes: x to the right, y up, z forward (away from the viewer). Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    constexpr Color WithAlpha(float Alpha) const { return {R, G, B, Alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;

inline float SqrLength(Vec2 V) {
    return V.x * V.x + V.y * V.y;
}
inline float SqrLength(const Vec3& V) {
    return V.x * V.x + V.y * V.y + V.z * V.z;
}

// Unlike ==, tells 0 from -0 and takes a NaN for itself: the test for a value that gives the same results again.
template <class T>
bool IsSameBits(const T& A, const T& B) {
    return std::memcmp(&A, &B, sizeof(T)) == 0;
}

// Whether each value is a zero of either sign, told from the bits without a comparison of floats.
template <class... TFloats>
bool AreZeros(TFloats... Values) {
    return ((std::bit_cast<std::uint32_t>(Values) | ...) << 1) == 0;
}

// True for a squared length below 1e-10.
inline bool IsNearlyZero(Vec2 V) {
    return SqrLength(V) < 1e-10f;
}
inline bool IsNearlyZero(const Vec3& V) {
    return SqrLength(V) < 1e-10f;
}

namespace Detail {

template <class TVector>
TVector UnitOrZero(const TVector& V) {
    const float Length = std::sqrt(SqrLength(V));
    return Length > 1e-5f ? V / Length : TVector(0);
}

}  // namespace Detail

// The unit vector, or zero for a length of 1e-5 or less. Inline, for the steering and contact code that asks it of
// every step.
inline Vec2 Normalized(Vec2 V) {
    return Detail::UnitOrZero(V);
}
inline Vec3 Normalized(const Vec3& V) {
    return Detail::UnitOrZero(V);
}

// Unlike std::clamp it accepts an inverted range: a value below Min gives Min, any other gives Max.
template <class T>
constexpr T Clamp(T Value, T Min, T Max) {
    return Value < Min ? Min : (Value > Max ? Max : Value);
}
constexpr float Clamp01(float Value) {
    return Clamp(Value, 0.f, 1.f);
}

// Conversions to int saturate at the ends of its range and give 0 for NaN.
int TruncateToInt(double Value);
int FloorToInt(double Value);
int CeilToInt(double Value);
// Halves go to the even neighbour.
int RoundToInt(double Value);

// A + B and A - B, held at the ends of the int range instead of overflowing.
int SaturatingAdd(int A, int B);
int SaturatingSubtract(int A, int B);

// Counter-clockwise is positive; 0 when either vector is (nearly) zero.
float SignedAngle(Vec2 From, Vec2 To);

// Euler angles turn about z first, then x, then y.
Quat FromEuler(const Vec3& Degrees);
// The same angles, each between -180 and 180.
Vec3 WrappedAngles(const Vec3& Degrees);
// The sine and cosine of half the angle. A zero angle, common in tweens, needs no polynomial: its sine is the zero
// itself, sign and all, and its cosine is 1, as SinCos gives them.
inline FSinCos HalfSinCos(float Degrees) {
    const float Half = Degrees * Deg2Rad * 0.5f;
    return Half == 0 ? FSinCos{Half, 1.f} : SinCos(Half);
}
// The turn about z by an angle whose half has this sine and cosine.
inline Quat RotationAboutZ(FSinCos Half) {
    return {Half.Cos, 0.f * Half.Sin, 0.f * Half.Sin, Half.Sin};
}
// FromEuler({0, 0, Degrees}), bit for bit.
inline Quat RotationAboutZ(float Degrees) {
    return RotationAboutZ(HalfSinCos(Degrees));
}
// Outer * Inner and Rotation * Point as glm gives them, with the bits of every result that is not a NaN, worked out
// four lanes at a time. Each lane takes the steps of glm's scalar code in its order, a product negated in its factor
// standing in for one that is subtracted. Defined below, inline, for the transforms' and other per-frame code.
inline Quat Compose(const Quat& Outer, const Quat& Inner);
inline Vec3 Rotate(const Quat& Rotation, const Vec3& Point);
// A != B, as glm gives it (a NaN differs from everything), told four lanes at a time.
inline bool IsDifferent(const Quat& A, const Quat& B);
// Whether Compose(Outer, Inner) gives Inner's own bits for every Outer of zeros of either sign and a w of 1: each part
// of Inner gains zero products, which leave a finite part as it is unless it is a negative zero.
inline bool IsKeptByNoRotation(const Quat& Inner);
// glm::conjugate, bit for bit: the sign bits of the three first parts flipped, NaNs' too, in one step.
inline Quat Conjugate(const Quat& Rotation);
// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& Rotation);
Quat LookRotation(const Vec3& Forward, const Vec3& Up);

namespace Lanes {

// Four floats held in the order of a quaternion's parts in memory: x, y, z, w.
using F4 = float __attribute__((vector_size(16)));
static_assert(sizeof(Quat) == sizeof(F4) && offsetof(Quat, w) == 3 * sizeof(float));

// The bits of four floats, for steps on their signs.
using U4 = std::uint32_t __attribute__((vector_size(16)));

// A vector's two first parts go in and out in one step, and the last lane is a zero.
using F2 = float __attribute__((vector_size(8)));

inline F4 Load(const Quat& Rotation) {
    return std::bit_cast<F4>(Rotation);
}

inline F4 Load(const Vec3& Vector) {
    F2 XY;
    std::memcpy(&XY, &Vector, sizeof(XY));
    return __builtin_shufflevector(XY, F2{Vector.z, 0.f}, 0, 1, 2, 3);
}

inline Quat ToQuat(const F4& Lanes) {
    return std::bit_cast<Quat>(Lanes);
}

inline Vec3 ToVec3(const F4& Lanes) {
    Vec3 Vector;
    const F2 XY = __builtin_shufflevector(Lanes, Lanes, 0, 1);
    std::memcpy(&Vector, &XY, sizeof(XY));
    Vector.z = Lanes[2];
    return Vector;
}

template <int X, int Y, int Z, int W>
F4 Pick(const F4& Lanes) {
    return __builtin_shufflevector(Lanes, Lanes, X, Y, Z, W);
}

// Whether any lane of a comparison's result is true.
inline bool AnyOf(const U4& Mask) {
    using U2 = std::uint64_t __attribute__((vector_size(16)));
    return std::bit_cast<U2>(Mask | __builtin_shufflevector(Mask, Mask, 2, 3, 0, 1))[0] != 0;
}

// glm's cross product: lane by lane, A.y * B.z - B.y * A.z and its turns. The differences are taken a turn early and
// turned into place at the end, which saves a shuffle; products of the same two factors have the same bits.
inline F4 Cross(const F4& A, const F4& B) {
    return Pick<1, 2, 0, 3>(A * Pick<1, 2, 0, 3>(B) - Pick<1, 2, 0, 3>(A) * B);
}

}  // namespace Lanes

inline bool IsDifferent(const Quat& A, const Quat& B) {
    using namespace Lanes;
    return AnyOf(std::bit_cast<U4>(Load(A) != Load(B)));
}

inline bool IsKeptByNoRotation(const Quat& Inner) {
    using namespace Lanes;
    constexpr std::uint32_t Exponent = 0x7f800000u;
    constexpr std::uint32_t NegativeZero = 0x80000000u;
    const U4 Parts = std::bit_cast<U4>(Load(Inner));
    return !AnyOf(std::bit_cast<U4>(((Parts & Exponent) == Exponent) | (Parts == NegativeZero)));
}

inline Quat Conjugate(const Quat& Rotation) {
    using namespace Lanes;
    constexpr std::uint32_t Sign = 0x80000000u;
    return std::bit_cast<Quat>(std::bit_cast<U4>(Load(Rotation)) ^ U4{Sign, Sign, Sign, 0});
}

inline Quat Compose(const Quat& Outer, const Quat& Inner) {
    using namespace Lanes;
    const F4 P = Load(Outer);
    const F4 Q = Load(Inner);
    const F4 SubtractedInW = {1, 1, 1, -1};
    const F4 First = Pick<3, 3, 3, 3>(P) * Q;
    const F4 Second = Pick<0, 1, 2, 0>(P) * SubtractedInW * Pick<3, 3, 3, 0>(Q);
    const F4 Third = Pick<1, 2, 0, 1>(P) * SubtractedInW * Pick<2, 0, 1, 1>(Q);
    const F4 Fourth = Pick<2, 0, 1, 2>(P) * Pick<1, 2, 0, 2>(Q);
    return ToQuat(((First + Second) + Third) - Fourth);
}

inline Vec3 Rotate(const Quat& Rotation, const Vec3& Point) {
    using namespace Lanes;
    const F4 Q = Load(Rotation);
    const F4 V = Load(Point);
    const F4 UV = Cross(Q, V);
    const F4 UUV = Cross(Q, UV);
    return ToVec3(V + ((UV * Pick<3, 3, 3, 3>(Q)) + UUV) * 2.f);
}

}  // namespace Engine
