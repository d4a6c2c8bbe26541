#include "engine/core/Math.h"

#include "engine/core/PortableMath.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Engine {
namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// The turn by an angle whose half has these sine and cosine; glm's own would call the C library's.
Quat AngleAxis(FSinCos Half, const Vec3& Axis) {
    return Quat(Half.Cos, Axis * Half.Sin);
}

// Yaw * Pitch * Roll as the products of their quaternions give it, with the products of the axis turns' zero parts
// left out. A zero part adds a zero to a sum, which changes no bit of a sum that has a nonzero part before it and comes
// out nonzero; so the shortcut holds only where every such sum does, and the caller takes the whole products elsewhere.
std::optional<Quat> TurnOfNonzeroParts(FSinCos Yaw, FSinCos Pitch, const Quat& Roll) {
    const float W = Yaw.Cos * Pitch.Cos;
    const float X = Yaw.Cos * Pitch.Sin;
    const float Y = Yaw.Sin * Pitch.Cos;
    const float Z = Yaw.Sin * Pitch.Sin;
    const float RolledW = W * Roll.w;
    const float RolledX = X * Roll.w;
    const float RolledY = Y * Roll.w;
    const float TurnX = RolledX + Y * Roll.z;
    const float TurnZ = W * Roll.z - Z * Roll.w;
    // All are at most 2 in size, so their product is zero if one of them is, and else only if it underflows.
    if (W * X * Y * Z * RolledW * RolledX * RolledY * TurnX * TurnZ == 0) {
        return std::nullopt;
    }
    return Quat(RolledW + Z * Roll.z, TurnX, RolledY - X * Roll.z, TurnZ);
}

// SinCos of each half angle. A zero roll, as of a part turned about two axes, needs no polynomial, as in HalfSinCos.
std::array<FSinCos, 3> HalfSinCos(const Vec3& Halves) {
    if (Halves.z == 0) {
        return {SinCos(Halves.x), SinCos(Halves.y), FSinCos{Halves.z, 1.f}};
    }
    return SinCos({Halves.x, Halves.y, Halves.z});
}

float ToPositiveDegrees(double Radians) {
    const auto Degrees = static_cast<float>(glm::degrees(Radians));
    if (Degrees >= 0) {
        return Degrees;
    }
    // Rounding noise just below zero must not read as a full turn.
    return Degrees > -1e-4f ? 0 : Degrees + 360;
}

}  // namespace

int TruncateToInt(double Value) {
    return std::isnan(Value) ? 0 : static_cast<int>(Clamp<double>(Value, IntMin, IntMax));
}

int FloorToInt(double Value) {
    return TruncateToInt(std::floor(Value));
}

int CeilToInt(double Value) {
    return TruncateToInt(std::ceil(Value));
}

int RoundToInt(double Value) {
    return TruncateToInt(std::nearbyint(Value));
}

int SaturatingAdd(int A, int B) {
    return static_cast<int>(Clamp<std::int64_t>(std::int64_t{A} + B, IntMin, IntMax));
}

int SaturatingSubtract(int A, int B) {
    return static_cast<int>(Clamp<std::int64_t>(std::int64_t{A} - B, IntMin, IntMax));
}

float SignedAngle(Vec2 From, Vec2 To) {
    const float Lengths = std::sqrt(SqrLength(From) * SqrLength(To));
    if (Lengths < 1e-15f) {
        return 0;
    }
    // The side is told before the angle is taken, so that only it is kept across the call.
    const bool bClockwise = From.x * To.y - From.y * To.x < 0;
    const float Angle = Acos(Clamp(glm::dot(From, To) / Lengths, -1.f, 1.f)) * Rad2Deg;
    return bClockwise ? -Angle : Angle;
}

// A finite sum has finite parts, whose sines and cosines multiply to no infinity or NaN.
Quat FromEuler(const Vec3& Degrees) {
    if (Degrees.x == 0 && Degrees.y == 0) {
        return RotationAboutZ(Degrees.z);
    }
    const Vec3 Halves = Degrees * Deg2Rad * 0.5f;
    const auto [Pitch, Yaw, RollHalf] = HalfSinCos(Halves);
    const Quat Roll = RotationAboutZ(RollHalf);
    if (std::isfinite(Degrees.x + Degrees.y + Degrees.z)) {
        if (const std::optional<Quat> Turn = TurnOfNonzeroParts(Yaw, Pitch, Roll)) {
            return *Turn;
        }
    }
    return AngleAxis(Yaw, Vec3(0, 1, 0)) * AngleAxis(Pitch, Vec3(1, 0, 0)) * Roll;
}

Vec3 WrappedAngles(const Vec3& Degrees) {
    constexpr float FullTurn = 360;
    return {std::remainder(Degrees.x, FullTurn), std::remainder(Degrees.y, FullTurn),
            std::remainder(Degrees.z, FullTurn)};
}

Vec3 ToEuler(const Quat& Rotation) {
    if (Rotation.x == 0 && Rotation.y == 0) {
        const float Sign = Rotation.w < 0 ? -1.f : 1.f;
        return {0, 0, ToPositiveDegrees(2 * Atan2(Sign * Rotation.z, Sign * Rotation.w))};
    }
    const glm::dmat3 M = glm::mat3_cast(glm::normalize(glm::dquat(Rotation)));
    const double SinPitch = Clamp(-M[2][1], -1.0, 1.0);
    const float Pitch = ToPositiveDegrees(Asin(SinPitch));
    if (std::abs(SinPitch) > 1 - 1e-10) {
        // Looking straight up or down, yaw and roll are the same turn.
        return {Pitch, ToPositiveDegrees(Atan2(-M[0][2], M[0][0])), 0};
    }
    return {Pitch, ToPositiveDegrees(Atan2(M[2][0], M[2][2])), ToPositiveDegrees(Atan2(M[0][1], M[1][1]))};
}

Quat LookRotation(const Vec3& Forward, const Vec3& Up) {
    const Vec3 Z = Normalized(Forward);
    if (IsNearlyZero(Z)) {
        return NoRotation;
    }
    const Vec3 Right = Normalized(glm::cross(Up, Z));
    if (IsNearlyZero(Right)) {
        return Quat(Vec3(0, 0, 1), Z);
    }
    return glm::quat_cast(glm::mat3(Right, glm::cross(Z, Right), Z));
}

}  // namespace Engine
