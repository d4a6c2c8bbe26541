/*
 * Places an amount in a table of ascending thresholds and follows the resulting level through
 * reports, reward claims, saving and loading. A level is the index of a row in the table, and -1
 * means that the first row isn't reached. MakeProgress builds the table and initializes the
 * progress from an amount, and GetStanding reduces the result to level and interval for
 * comparison. Saved values go through Persistence under names that begin with the config key.
 */
#include "foundation/progress/AProgress.h"

#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Engine;
using namespace Larkspur;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The interval ends here when no further row exists: at the top of the table or when the table is
// empty.
constexpr int NoNext = 999'999'999;

// The level, and the start and the end of its interval.
using FStanding = std::tuple<int, int, int>;

FStanding GetStanding(const AProgress& Progress) {
    return {Progress.CurrentLevel, Progress.CurrentInterval.Amount, Progress.CurrentInterval.MaxAmount};
}

Item RewardAt(int Threshold) {
    return {"Resource", "SOFT", Threshold};
}

AProgress MakeProgress(int Amount, const std::vector<int>& Thresholds = {0, 100, 250}, std::string Key = "Road") {
    ProgressConfigSO Config{std::move(Key), {"Resource", "XP"}};
    for (const int Threshold : Thresholds) {
        // A threshold of 0 carries no reward. Every other row rewards its own threshold as the
        // amount, so a reward shows which row it came from.
        Config.Levels.push_back({Threshold, Threshold > 0 ? std::optional(RewardAt(Threshold)) : std::nullopt});
    }
    AProgress Progress;
    Progress.Config = std::make_shared<ProgressConfigSO>(std::move(Config));
    // Init reads the table to find the level, so Config must be set first.
    Progress.Init(Amount);
    return Progress;
}

struct AProgressTest : testing::Test, Harness {};

}  // namespace

TEST_F(AProgressTest, LevelIsTheLastThresholdReached) {
    // A threshold counts as reached when the amount equals it: 99 is still level 0, and 100 is
    // level 1.
    const std::pair<int, FStanding> Cases[] = {
        {-1, {-1, 0, 0}}, {0, {0, 0, 100}}, {99, {0, 0, 100}}, {100, {1, 100, 250}}, {400, {2, 250, NoNext}},
    };
    for (const auto& [Amount, Standing] : Cases) {
        EXPECT_EQ(GetStanding(MakeProgress(Amount)), Standing) << Amount;
    }
    // Below the first row the interval runs from 0 to that row's threshold.
    EXPECT_EQ(GetStanding(MakeProgress(5, {10, 100})), FStanding(-1, 0, 10));
    EXPECT_EQ(GetStanding(MakeProgress(5, {})), FStanding(-1, 0, NoNext));
}

TEST_F(AProgressTest, ReportsRaiseTheLevelButNeverLowerIt) {
    using FRewards = std::optional<std::vector<Item>>;
    struct FCase {
        int Start;
        int Delta;
        int DeltaLevel;
        FStanding Standing;
        FRewards Rewards;
    };
    // From -5, a report of 300 gives 295 and passes the rows at 0, 100 and 250: three levels, but
    // two rewards, since the first row has none. From 120, a report of -30 gives 90 and returns
    // -1, yet the level and interval stay at row 1. Adding INT_MAX to 400 must saturate instead of
    // overflowing.
    const FCase Cases[] = {
        {90, 0, 0, {0, 0, 100}, std::nullopt},
        {90, 20, 1, {1, 100, 250}, {{RewardAt(100)}}},
        {-5, 300, 3, {2, 250, NoNext}, {{RewardAt(100), RewardAt(250)}}},
        {120, -30, -1, {1, 100, 250}, std::nullopt},
        {400, INT_MAX, 0, {2, 250, NoNext}, std::nullopt},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Delta);
        AProgress Progress = MakeProgress(Case.Start);
        int Events = 0;
        Progress.EventOnProgressChange.Add(
            [&](const Item& Interval, int Amount, int Level, int DeltaLevel, const std::vector<Item>* Rewards) {
                ++Events;
                EXPECT_EQ(FStanding(Level, Interval.Amount, Interval.MaxAmount), Case.Standing);
                EXPECT_EQ(Amount, SaturatingAdd(Case.Start, Case.Delta));
                EXPECT_EQ(DeltaLevel, Case.DeltaLevel);
                // The pointer is null when there is nothing to hand out. Turning it into an
                // optional keeps that apart from an empty list and compares rewards by value.
                EXPECT_EQ(Rewards ? FRewards(*Rewards) : std::nullopt, Case.Rewards);
            });
        EXPECT_EQ(Progress.ReportProgress(Case.Delta), Case.DeltaLevel);
        // A report of 0 also raises the event, exactly once.
        EXPECT_EQ(Events, 1);
    }
}

TEST_F(AProgressTest, UnclaimedRewardsAreThoseAboveTheHighestClaim) {
    AProgress Progress = MakeProgress(400);
    EXPECT_THAT(Progress.GetUnclaimedRewards().value(), ElementsAre(RewardAt(100), RewardAt(250)));
    Progress.ClaimReward(1);
    EXPECT_THAT(Progress.GetUnclaimedRewards().value(), ElementsAre(RewardAt(250)));
    Progress.ClaimReward(2);
    // Claiming a lower row after a higher one must not move the mark back, or rewards already
    // claimed would be offered again.
    Progress.ClaimReward(0);
    EXPECT_FALSE(Progress.GetUnclaimedRewards());
}

TEST_F(AProgressTest, SetLevelKeepsTheIntervalWhenTheRowHasNoSuccessor) {
    AProgress Progress = MakeProgress(0);
    // Only row 1 has a successor. The other three levels are stored as given, each with one log
    // entry, while the interval stays at 100 to 250. INT_MAX also shows that the search for the
    // next row must not overflow.
    for (const int Level : {1, 2, -1, INT_MAX}) {
        Progress.SetLevel(Level);
        EXPECT_EQ(GetStanding(Progress), FStanding(Level, 100, 250));
    }
    EXPECT_EQ(CountLogs("Something went wrong here!"), 3);
}

TEST_F(AProgressTest, TopOfTheTableLoadsCleanly) {
    AProgress Saved = MakeProgress(400);
    Saved.ClaimReward(1);
    Saved.Save();
    EXPECT_EQ(Persistence::GetEncrypted("Road_Progress", 0), 400);
    EXPECT_EQ(Persistence::GetEncrypted("Road_Level", 0), 2);
    EXPECT_EQ(Persistence::GetEncrypted("Road_RwdIndex", 0), 1);

    // It starts at 0, so the values below can only come from the saved data. Level 2 is the last
    // row, and loading it must log no error although it has no successor.
    AProgress Loaded = MakeProgress(0);
    Loaded.Load();
    EXPECT_EQ(Loaded.CurrentAmount, 400);
    EXPECT_EQ(Loaded.ClaimedReward, 1);
    EXPECT_EQ(GetStanding(Loaded), FStanding(2, 250, NoNext));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(AProgressTest, LoadFitsTheLevelToARetunedTable) {
    MakeProgress(400).Save();
    // The saved level 2 has no row in this shorter table. The level is worked out again from the
    // amount: 400 is below 500, which gives level 0, and the mismatch is logged.
    AProgress Loaded = MakeProgress(0, {0, 500});
    Loaded.Load();
    EXPECT_EQ(GetStanding(Loaded), FStanding(0, 0, 500));
    EXPECT_THAT(
        GetErrors(),
        ElementsAre("Unable to initialize AProgress from save data!  Amount: 400  Level: 2  ClaimedReward: -1"));
}

TEST_F(AProgressTest, WorksUnsavedWithoutAKey) {
    AProgress Progress = MakeProgress(120, {0, 100}, "");
    Progress.Save();
    // Without a key, Save and Load each log once, and Load leaves the current amount alone.
    Progress.Load();
    EXPECT_EQ(Progress.CurrentAmount, 120);
    EXPECT_EQ(CountLogs("Empty save keys! Check progress config!"), 2);
}
