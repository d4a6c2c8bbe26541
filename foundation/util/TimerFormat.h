#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Larkspur {

// Durations as text. Seconds are rounded to the millisecond first; NaN throws std::invalid_argument and a duration
// beyond 64 bits of 100 ns ticks std::overflow_error.
class TimerFormat {
public:
    // The unit letters of days, hours, minutes and seconds.
    using FPostfixes = std::vector<std::string>;

    // "01:15", with hours and days only when there are any.
    static std::string TimeWithoutLocale(double Seconds);
    // "1m"
    static std::string OneDigitTime(double Seconds);
    // "1m 5s"
    static std::string ShortTime_ZeroesFree(double Seconds);
    // "01m 05s"
    static std::string ShortTime(double Seconds);
    static std::string ShortTime(std::chrono::milliseconds Span, const FPostfixes& TimePostfixes);
    // "00h 01m 05s", with days only when there are any.
    static std::string LongTime(double Seconds);
    static std::string LongTime(std::chrono::milliseconds Span, const FPostfixes& TimePostfixes);

    // Ignores a list of fewer than four.
    static void SetTimePostfixes(FPostfixes NewTimeIds);
};

}  // namespace Larkspur
