/*
 * Checks rounding, random ranges, calendar arithmetic, the wall clock and what a restart of the
 * runtime resets. The first and the calendar tests need no runtime; the others build a Harness
 * before they draw numbers or move time.
 */
#include "engine/core/Random.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

namespace Engine {
namespace {

TEST(Rounding, HalvesGoToEvenAndExtremesSaturate) {
    for (const auto& [Value, Rounded] : std::initializer_list<std::pair<double, int>>{
             {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}}) {
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; NaN becomes 0.
        EXPECT_EQ(RoundToInt(Value), Rounded) << Value;
    }
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Random, IntegerRangesCoverExactlyTheirValues) {
    struct FCase {
        int Min, Max;
        std::set<int> Values;
    };
    Harness Game;
    // Min is included and Max is not, also when they are reversed: 4 to 1 gives 4, 3 and 2. Equal
    // bounds give that one value.
    for (const FCase& Case :
         {FCase{1, 4, {1, 2, 3}}, FCase{5, 5, {5}}, FCase{-2, 0, {-2, -1}}, FCase{4, 1, {2, 3, 4}}}) {
        std::set<int> Drawn;
        for (int Draw = 0; Draw < 200; ++Draw) {
            Drawn.insert(Random::Range(Case.Min, Case.Max));
        }
        EXPECT_EQ(Drawn, Case.Values);
    }
}

TEST(Random, FloatsAndPointsStayWithinTheirShapes) {
    Harness Game;
    for (int Draw = 0; Draw < 500; ++Draw) {
        // Centre 1 and tolerance 2 stand for the range from -1 to 3, here given in reverse.
        EXPECT_NEAR(Random::Range(3.f, -1.f), 1, 2);
        EXPECT_LE(SqrLength(Random::InsideUnitCircle()), 1);
        EXPECT_LE(SqrLength(Random::InsideUnitSphere()), 1);
        EXPECT_NEAR(SqrLength(Random::OnUnitSphere()), 1, 1e-5);
    }
}

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_FALSE(DateTime::FromParts({2023, 2, 29}));
    EXPECT_FALSE(DateTime::FromParts({2024, 1, 1, 24}));
    EXPECT_TRUE(DateTime::FromParts({})->IsUnset());
    const DateTime LeapEve = DateTime::FromParts({2024, 2, 28, 23, 59, 30}).value();
    // 23:59:30 plus 45 seconds is 00:00:15 on 29 February, as 2024 is a leap year.
    EXPECT_EQ(LeapEve.AddSeconds(45).GetParts(), (FDateParts{2024, 2, 29, 0, 0, 15}));
    EXPECT_EQ(LeapEve.SecondsSince(LeapEve.GetDate()), 86370);
    // Days out of range stop at the last second of 9999, or at the unset date on the way down.
    EXPECT_EQ(LeapEve.AddDays(1e300).GetParts(), (FDateParts{9999, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(LeapEve.AddDays(-1e300).IsUnset());
}

TEST(Clock, RunsWithRealTimeAlsoWhilePausedAndInTheBackground) {
    Harness Game;
    Clock::SetUtcNow(DateTime::FromParts({2030, 5, 1, 22}).value());
    Clock::SetUtcOffset(3 * 3600);
    Time::SetTimeScale(0);
    Game.Advance(2);
    Game.GetRuntime().EnterForeground(60);
    // 22:00 plus 2 seconds of frames and 60 in the background is 22:01:02; three hours ahead, it
    // is already the next day.
    EXPECT_EQ(Clock::UtcNow().GetParts(), (FDateParts{2030, 5, 1, 22, 1, 2}));
    EXPECT_EQ(Clock::LocalNow().GetParts(), (FDateParts{2030, 5, 2, 1, 1, 2}));
}

TEST(Runtime, ARestartKeepsOnlyThePreferencesAndTheWallClock) {
    static RunStatic<int> Shared{7};
    Harness Game;
    // Has to be the first draw of the run, as it is compared with the first one after the restart.
    const float FirstDraw = Random::Value();
    Shared = 8;
    Time::SetTimeScale(0);
    Prefs::SetInt("Kept", 1);
    Clock::Advance(100);
    // Logging comes back on with the restart, so only the message logged after it is expected.
    Log::SetEnabled(false);
    Log::Error("unheard");
    const DateTime Before = Clock::UtcNow();

    Game.Restart();
    Log::Error("heard");
    EXPECT_EQ(*Shared, 7);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Random::Value(), FirstDraw);
    EXPECT_THAT(Game.GetErrors(), testing::ElementsAre("heard"));
    EXPECT_EQ(Prefs::GetInt("Kept"), 1);
    EXPECT_EQ(Clock::UtcNow(), Before);
}

}  // namespace
}  // namespace Engine
