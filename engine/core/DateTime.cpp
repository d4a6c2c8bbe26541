/*
 * Turns calendar parts and Unix seconds into one count of ticks since the start of year 1, and
 * back. Both factories begin with the default value and add to it, so every result passes through
 * the clamp in AddTicks. GetParts and GetDate rely on that: a count that is never negative divides
 * into whole days and a remainder within the day.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerDay = 86400 * DateTime::TicksPerSecond;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days Day) {
    return (Day - FirstDay).count() * TicksPerDay;
}

// The last tick of December 31, 9999, one before year 10000 begins.
constexpr std::int64_t MaxTicks = TicksAt(chrono::year(10000) / 1 / 1) - 1;

bool Within(int Value, int Min, int Max) {
    return Value >= Min && Value <= Max;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(const FDateParts& Parts) {
    const bool bInRange = Within(Parts.Year, 1, 9999) && Within(Parts.Month, 1, 12) && Within(Parts.Day, 1, 31) &&
                          Within(Parts.Hour, 0, 23) && Within(Parts.Minute, 0, 59) && Within(Parts.Second, 0, 59);
    const chrono::year_month_day Date = chrono::year(Parts.Year) / Parts.Month / Parts.Day;
    // The ranges alone would let February 30 through, which ok() rejects; ok() alone would accept
    // year 0 or 10000.
    if (!bInRange || !Date.ok()) {
        return std::nullopt;
    }
    return DateTime().AddTicks(TicksAt(Date)).AddSeconds(Parts.Hour * 3600 + Parts.Minute * 60 + Parts.Second);
}

DateTime DateTime::FromUnixSeconds(double Seconds) {
    return DateTime().AddTicks(TicksAt(chrono::sys_days())).AddSeconds(Seconds);
}

FDateParts DateTime::GetParts() const {
    // One and a half days of ticks give day 1, so January 2, and 43200 seconds, so 12:00:00.
    const chrono::year_month_day Date = FirstDay + chrono::days(m_Ticks / TicksPerDay);
    const auto Seconds = static_cast<int>(m_Ticks % TicksPerDay / TicksPerSecond);
    return {.Year = static_cast<int>(Date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(Date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(Date.day())),
            .Hour = Seconds / 3600,
            .Minute = Seconds / 60 % 60,
            .Second = Seconds % 60};
}

DateTime DateTime::GetDate() const {
    return AddTicks(-(m_Ticks % TicksPerDay));
}

DateTime DateTime::AddTicks(std::int64_t Ticks) const {
    DateTime Result;
    // The amount is clamped, not the sum, so the addition cannot overflow: at 5 ticks, adding -8
    // becomes -5 and gives 0.
    Result.m_Ticks = m_Ticks + std::clamp(Ticks, -m_Ticks, MaxTicks - m_Ticks);
    return Result;
}

DateTime DateTime::AddSeconds(double Seconds) const {
    // A NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(Seconds)) {
        return *this;
    }
    // Whole seconds apart from the fraction, which keeps large values exact.
    constexpr double Limit = MaxTicks / TicksPerSecond + 1;
    double Whole = 0;
    // Limit lies just beyond the whole range, so clamping changes no result, yet Whole times
    // TicksPerSecond still fits 64 bits.
    const double Fraction = std::modf(std::clamp(Seconds, -Limit, Limit), &Whole);
    // Both parts carry the sign: -1.25 gives -10,000,000 and -2,500,000 ticks.
    return AddTicks(static_cast<std::int64_t>(Whole) * TicksPerSecond + std::llround(Fraction * TicksPerSecond));
}

double DateTime::SecondsSince(DateTime Earlier) const {
    return static_cast<double>(m_Ticks - Earlier.m_Ticks) / TicksPerSecond;
}

}  // namespace Engine
