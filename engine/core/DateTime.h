#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace Engine {

struct FDateParts {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const FDateParts&) const = default;
};

// A calendar date and time of the years 1 to 9999, in ticks of 100 ns. It has no zone: its user knows whether
// it is UTC or local. The default value, January 1 of year 1, stands for "unset".
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    // None for a date or time that does not exist.
    static std::optional<DateTime> FromParts(const FDateParts& Parts);
    static DateTime FromUnixSeconds(double Seconds);

    std::int64_t GetTicks() const { return m_Ticks; }
    FDateParts GetParts() const;
    // Midnight at the start of this day.
    DateTime GetDate() const;
    bool IsUnset() const { return m_Ticks == 0; }

    // Results are held within the years 1 to 9999.
    DateTime AddTicks(std::int64_t Ticks) const;
    DateTime AddSeconds(double Seconds) const;
    DateTime AddMinutes(double Minutes) const { return AddSeconds(Minutes * 60); }
    DateTime AddHours(double Hours) const { return AddSeconds(Hours * 3600); }
    DateTime AddDays(double Days) const { return AddSeconds(Days * 86400); }
    double SecondsSince(DateTime Earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace Engine
