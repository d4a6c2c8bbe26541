/*
 * Checks how TimerFormat turns a number of seconds into clock and unit texts, which postfix lists
 * it accepts, and which durations it refuses with an exception.
 */
#include "foundation/util/TimerFormat.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Larkspur;

TEST(TimerFormat, WritesEveryFormat) {
    const Engine::Harness Run;
    struct FCase {
        double Seconds;
        const char* Clock;
        const char* OneDigit;
        const char* ZeroesFree;
        const char* Short;
        const char* Long;
    };
    // The fraction is cut only after rounding to the millisecond: 59.9994 becomes 59.999 and stays
    // at 59 s, while 59.9996 becomes 60.000 and carries into the minute. Days do not wrap: 8647384
    // = 100 * 86400 + 2 * 3600 + 3 * 60 + 4. A negative duration puts the sign on each part that
    // is not zero, so -65 gives -1 m and -5 s.
    const FCase Cases[] = {
        {0, "00:00", "0s", "0m 0s", "00m 00s", "00h 00m 00s"},
        {59.9994, "00:59", "59s", "0m 59s", "00m 59s", "00h 00m 59s"},
        {59.9996, "01:00", "1m", "1m 0s", "01m 00s", "00h 01m 00s"},
        {3723, "01:02:03", "1h", "1h 2m", "01h 02m", "01h 02m 03s"},
        {86400, "01:00:00:00", "1d", "1d 0h", "01d 00h", "01d 00h 00m 00s"},
        {8647384, "100:02:03:04", "100d", "100d 2h", "100d 02h", "100d 02h 03m 04s"},
        {-65, "-01:-05", "-1m", "-1m -5s", "-01m -05s", "00h -01m -05s"},
    };
    for (const FCase& Case : Cases) {
        EXPECT_EQ(TimerFormat::TimeWithoutLocale(Case.Seconds), Case.Clock);
        EXPECT_EQ(TimerFormat::OneDigitTime(Case.Seconds), Case.OneDigit);
        EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(Case.Seconds), Case.ZeroesFree);
        EXPECT_EQ(TimerFormat::ShortTime(Case.Seconds), Case.Short);
        EXPECT_EQ(TimerFormat::LongTime(Case.Seconds), Case.Long);
    }
}

TEST(TimerFormat, TakesOnlyCompletePostfixLists) {
    const Engine::Harness Run;
    // Three postfixes are too few, so the lower-case ones stay in use. Of five, the first four are
    // taken and the rest is ignored.
    TimerFormat::SetTimePostfixes({"D", "H", "M"});
    EXPECT_EQ(TimerFormat::ShortTime(65), "01m 05s");
    TimerFormat::SetTimePostfixes({"D", "H", "M", "S", "extra"});
    EXPECT_EQ(TimerFormat::ShortTime(65), "01M 05S");
}

TEST(TimerFormat, RefusesImpossibleDurations) {
    EXPECT_THROW(TimerFormat::TimeWithoutLocale(NAN), std::invalid_argument);
    EXPECT_THROW(TimerFormat::TimeWithoutLocale(1e12), std::overflow_error);
}
