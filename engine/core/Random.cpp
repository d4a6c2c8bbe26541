/*
 * Draws the run's random integers, floats and points from one 64-bit state. Every draw advances
 * it, so a result depends on the seed and the number of earlier draws. Resetting the RunStatic
 * values zeroes it, so seed after that.
 */
#include "engine/core/Random.h"

#include "engine/core/RunStatic.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

RunStatic<std::uint64_t> State;

// SplitMix64. The standard library's distributions differ between implementations, so none is used.
std::uint32_t NextBits() {
    std::uint64_t Bits = (*State += 0x9e3779b97f4a7c15);
    Bits = (Bits ^ (Bits >> 30)) * 0xbf58476d1ce4e5b9;
    Bits = (Bits ^ (Bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((Bits ^ (Bits >> 31)) >> 32);
}

template <class TVector>
TVector InsideUnitBall() {
    TVector Point;
    // Points outside the ball are drawn again, so the number of draws used varies.
    do {
        for (int Axis = 0; Axis < TVector::length(); ++Axis) {
            Point[Axis] = Random::Range(-1.f, 1.f);
        }
    } while (SqrLength(Point) > 1);
    return Point;
}

}  // namespace

void Random::Seed(std::uint64_t Value) {
    State = Value;
}

int Random::Range(int Min, int Max) {
    const auto Span = static_cast<std::uint64_t>(std::abs(std::int64_t{Max} - Min));
    // Span is below 2^32, so the product fits in 64 bits. Range(3, 0) has Span 3 and gives 3, 2 or
    // 1.
    const auto Offset = static_cast<std::int64_t>((NextBits() * Span) >> 32);
    return static_cast<int>(Max >= Min ? Min + Offset : Min - Offset);
}

float Random::Range(float Min, float Max) {
    // Rounding could otherwise carry the sum past a bound.
    return std::clamp(Min + (Max - Min) * Value(), std::min(Min, Max), std::max(Min, Max));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / Largest;
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

Vec3 Random::OnUnitSphere() {
    Vec3 Direction;
    do {
        Direction = Normalized(InsideUnitSphere());
    } while (IsNearlyZero(Direction));
    return Direction;
}

}  // namespace Engine
