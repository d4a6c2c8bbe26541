/*
 * Turns a duration into text in three steps. ToSpan checks the seconds and rounds them to
 * milliseconds, Components splits these into days, hours, minutes and seconds, and Write joins a
 * run of units. The public methods differ in which units they pick, in the padding and in the
 * postfixes. TimeIds holds the shared postfixes, which SetTimePostfixes replaces for later calls.
 */
#include "foundation/util/TimerFormat.h"

#include "engine/core/DateTime.h"
#include "engine/core/RunStatic.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Larkspur {
namespace {

using std::chrono::milliseconds;

// The values index both m_Values and the postfix list, so their order, largest unit first, must
// match in all three.
enum EUnit : std::size_t { DayUnit, HourUnit, MinuteUnit, SecondUnit, UnitCount };
enum class EDigits { Unpadded, Two };

Engine::RunStatic<TimerFormat::FPostfixes> TimeIds{{"d", "h", "m", "s"}};

milliseconds ToSpan(double Seconds) {
    constexpr std::int64_t MaxSeconds = std::numeric_limits<std::int64_t>::max() / Engine::DateTime::TicksPerSecond;
    // Must come before the range check, because comparisons with NaN are false and would let it
    // through to llround.
    if (std::isnan(Seconds)) {
        throw std::invalid_argument("The duration is not a number.");
    }
    if (std::abs(Seconds) > static_cast<double>(MaxSeconds)) {
        throw std::overflow_error("The duration is too long.");
    }
    // Rounding can carry into the next unit: 59.9996 seconds becomes 60000 ms, which is one
    // minute.
    return milliseconds(std::llround(Seconds * 1000));
}

// A duration split into its units.
class Components {
public:
    explicit Components(milliseconds Span) {
        using namespace std::chrono;
        // 90061 seconds give 1, 1, 1 and 1. Days have no modulo and take whatever is left.
        // Division truncates towards zero, so in a negative span each nonzero unit is negative.
        m_Values = {Span / days(1), Span / hours(1) % 24, Span / minutes(1) % 60, Span / seconds(1) % 60};
    }

    // The largest unit that is not zero, or else Smallest.
    std::size_t GetLeadingUnit(EUnit Smallest) const {
        std::size_t Unit = DayUnit;
        while (Unit < Smallest && m_Values[Unit] == 0) {
            ++Unit;
        }
        return Unit;
    }

    // The units First to Last, each with its postfix.
    std::string Write(std::size_t First, std::size_t Last, EDigits Digits, const TimerFormat::FPostfixes& Postfixes,
                      char Separator = ' ') const {
        std::string Text;
        for (std::size_t Unit = First; Unit <= Last; ++Unit) {
            if (Unit != First) {
                Text += Separator;
            }
            const std::int64_t Value = m_Values[Unit];
            // The sign is written apart so that the padding counts digits only: -5 gives "-05".
            // The at() throws std::out_of_range when the list has no postfix for the unit.
            fmt::format_to(std::back_inserter(Text), "{}{:0{}}{}", Value < 0 ? "-" : "", std::abs(Value),
                           Digits == EDigits::Two ? 2 : 1, Postfixes.at(Unit));
        }
        return Text;
    }

    std::string WriteTwoUnits(EDigits Digits, const TimerFormat::FPostfixes& Postfixes) const {
        // Stopping at minutes at the latest leaves room for First + 1. 3725 seconds give hours and
        // minutes, and the 5 seconds are dropped.
        const std::size_t First = GetLeadingUnit(MinuteUnit);
        return Write(First, First + 1, Digits, Postfixes);
    }

private:
    std::array<std::int64_t, UnitCount> m_Values;
};

}  // namespace

std::string TimerFormat::TimeWithoutLocale(double Seconds) {
    // Four empty strings, since Write looks up a postfix for each unit it prints.
    static const FPostfixes NoPostfixes(UnitCount);
    const Components Time(ToSpan(Seconds));
    return Time.Write(Time.GetLeadingUnit(MinuteUnit), SecondUnit, EDigits::Two, NoPostfixes, ':');
}

std::string TimerFormat::OneDigitTime(double Seconds) {
    const Components Time(ToSpan(Seconds));
    // May go down to seconds, so 3725 gives "1h" and zero gives "0s" with the default letters.
    const std::size_t Unit = Time.GetLeadingUnit(SecondUnit);
    return Time.Write(Unit, Unit, EDigits::Unpadded, *TimeIds);
}

std::string TimerFormat::ShortTime_ZeroesFree(double Seconds) {
    return Components(ToSpan(Seconds)).WriteTwoUnits(EDigits::Unpadded, *TimeIds);
}

std::string TimerFormat::ShortTime(double Seconds) {
    return ShortTime(ToSpan(Seconds), *TimeIds);
}

std::string TimerFormat::ShortTime(milliseconds Span, const FPostfixes& TimePostfixes) {
    return Components(Span).WriteTwoUnits(EDigits::Two, TimePostfixes);
}

std::string TimerFormat::LongTime(double Seconds) {
    return LongTime(ToSpan(Seconds), *TimeIds);
}

std::string TimerFormat::LongTime(milliseconds Span, const FPostfixes& TimePostfixes) {
    const Components Time(Span);
    return Time.Write(Time.GetLeadingUnit(HourUnit), SecondUnit, EDigits::Two, TimePostfixes);
}

void TimerFormat::SetTimePostfixes(FPostfixes NewTimeIds) {
    // A shorter list would make Write throw at the seconds. Entries beyond the fourth are not
    // used.
    if (NewTimeIds.size() >= UnitCount) {
        TimeIds = std::move(NewTimeIds);
    }
}

}  // namespace Larkspur
