/*
 * Checks the daily tasks from their creation to the claimed reward, across restarts of the game.
 * Launch starts a fresh task master on the same config, factory and stored record, so whatever it
 * still knows was really saved. Tests raise Factory->Reports to stand in for play: CountingTask
 * passes the number on to its task, and the master announces the progress. Claimed tasks in turn
 * move the reward road forward.
 */
#include "engine/core/Clock.h"
#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"
#include "meta/tasks/ATaskMaster.h"

#include <gmock/gmock.h>

#include <set>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Advances its task by whatever the game reports.
class CountingTask final : public ATaskImplementation {
public:
    CountingTask(std::shared_ptr<FTask> Served, Event<int>& Reports)
        : ATaskImplementation(Served), m_Reports(Reports) {}

    void ToggleSubscrptionToEvents(bool bSubscribe) override {
        // Removing first makes the call repeatable: subscribing twice still leaves one entry, so a
        // report is never counted double.
        m_Reports.Remove(this);
        if (bSubscribe) {
            m_Reports.Add(this, &CountingTask::UpdateProgress);
        }
    }

private:
    // Refers to the factory's event, so the factory has to outlive the tasks it makes.
    Event<int>& m_Reports;
};

struct FCountingFactory final : TaskImplementationFactory {
    // Shared by all tasks from this factory: one Raise reaches each of those subscribed.
    Event<int> Reports;

    std::unique_ptr<ATaskImplementation> GetImplementation(std::shared_ptr<FTask> Served) override {
        return std::make_unique<CountingTask>(Served, Reports);
    }
};

// "Intro" is disabled, so only a new player gets it.
constexpr char ConfigText[] = R"({
    "AllTasks": [
        {"UID": "Intro", "State": 0, "Progress": {"Type": "Stat", "UID": "Intro", "Amount": 2, "MaxAmount": 2},
         "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 10, "MaxAmount": 10}},
        {"UID": "Eat", "State": 1, "Progress": {"Amount": 5, "MaxAmount": 10},
         "Reward": {"Type": "Resource", "UID": "SOFT", "Amount": 10, "MaxAmount": 10}}],
    "RewardRoadConfig": {"Key": "Road", "Levels": [{"Required": 0}, {"Required": 10}, {"Required": 20}]},
    "DifficultyMultipliers": [[1, 1], [1.5, 2]],
    "TasksDifficultiesBlueprint": [1, 3],
    "FirstTasksPack": ["Intro", "Intro"]})";

struct DailyTasks : testing::Test, Harness {
    ATaskMaster& Launch() {
        Restart();
        // The config has to be in place before BeginPlay, which loads or creates the tasks. I() is
        // asked again after Restart, so do not keep a master from an earlier launch.
        ATaskMaster::I().AllTasks = Config;
        ATaskMaster::I().BeginPlay(Factory);
        return ATaskMaster::I();
    }

    static const FTask& TaskAt(int Index) { return *ATaskMaster::I().SaveData->Get(Index); }

    std::shared_ptr<TaskConfigSO> Config =
        std::make_shared<TaskConfigSO>(FromJson<TaskConfigSO>(ParseJson(ConfigText)));
    // Kept by the fixture, so the event that tests raise stays the same through each Launch.
    std::shared_ptr<FCountingFactory> Factory = std::make_shared<FCountingFactory>();
};

TEST_F(DailyTasks, GoalsAreDrawnBelowTheUpperBoundAndScaledWithHalvesToEven) {
    std::set<int> Goals;
    // A hundred sets make it practically certain that all five goals are seen.
    for (int Day = 0; Day < 100; ++Day) {
        const FTaskList Set = Config->GenerateNewTasks();
        Goals.insert(Set.at(0)->Progress->MaxAmount);
        EXPECT_EQ(Set.at(0)->Reward.Amount, 20);
        // The blueprint asks for difficulty 3, but there are multipliers only for 0 and 1. The
        // goal then falls back to 1, so the task can still be completed.
        EXPECT_EQ(Set.at(1)->Progress->MaxAmount, 1) << "no multiplier for this difficulty";
    }
    // Goals 5 to 9 times 1.5 are 7.5, 9, 10.5, 12 and 13.5. Halves go to the even neighbour: 7.5
    // to 8, but 10.5 to 10. A goal of 10 would give 15, which must not occur.
    EXPECT_THAT(Goals, ElementsAre(8, 9, 10, 12, 14));
}

TEST_F(DailyTasks, TheFirstPackLastsUntilUtcMidnight) {
    Clock::SetUtcNow(DateTime::FromParts({2024, 3, 1, 23, 58}).value());
    Launch();
    Factory->Reports.Raise(1);
    ATaskMaster::I().Save();

    // 60 seconds lead to 23:59 on the same day, so the progress is kept. The next 120 lead to
    // 00:01, and the pack is replaced although it is only minutes old.
    Clock::Advance(60);
    Launch();
    EXPECT_EQ(TaskAt(0).Progress, (Item{"Stat", "Intro", 1, 2}));
    Clock::Advance(120);
    Launch();
    EXPECT_EQ(TaskAt(0).UID, "Eat");
}

TEST_F(DailyTasks, ARewardIsClaimedOnceAndItsTaskCannotBeRolledAgain) {
    ATaskMaster& Master = Launch();
    int Announcements = 0;
    Master.EventTaskProgress.Add([&](const FTask&) { ++Announcements; });
    EXPECT_FALSE(Master.ClaimReward(0));
    // One more than the goal of 2. The surplus brings no extra announcement: two tasks, one each.
    Factory->Reports.Raise(3);
    EXPECT_EQ(Announcements, 2);
    EXPECT_EQ(Master.ClaimReward(0), (Item{"Resource", "SOFT", 10, 10}));

    // No Save is called before this launch, so the claim itself must have stored the new state.
    EXPECT_FALSE(Launch().ClaimReward(0));
    EXPECT_FALSE(ATaskMaster::I().ReplaceTask(0));
    EXPECT_FALSE(ATaskMaster::I().ClaimReward(7));
    EXPECT_THAT(GetErrors(), ElementsAre("Unable to get reward! Wrong state: NEW",
                                         "Unable to get reward! Wrong state: REWARD_CLAIMED",
                                         "Uanble to replace task! Intro", "Unable to claim reward on task Index: 7"));
}

TEST_F(DailyTasks, AReplacementTakesOverTheProgressReportsAndIsSaved) {
    // The shared pointer keeps the replaced task alive, so its progress can still be read
    // afterwards.
    const auto Old = Launch().SaveData->Get(1);
    const auto New = ATaskMaster::I().ReplaceTask(1);
    Factory->Reports.Raise(1);
    EXPECT_EQ(Old->Progress->Amount, 0);
    EXPECT_EQ(New->Progress->Amount, 1);
    Launch();
    EXPECT_EQ(TaskAt(1).UID, "Eat");
}

TEST_F(DailyTasks, AListenerMayReplaceTheTaskThatIsReporting) {
    ATaskMaster& Master = Launch();
    // The listener runs inside Raise, so tasks leave and join the event while it is being raised.
    // Both old tasks get the report, and the new ones must not receive it in the same round.
    Master.EventTaskProgress.Add([&](const FTask& Reported) { Master.ReplaceTask(Reported.Index); });
    Factory->Reports.Raise(1);
    EXPECT_EQ(TaskAt(0).UID, "Eat");
    EXPECT_EQ(TaskAt(1).Progress->Amount, 0);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(DailyTasks, AConfigWithNothingToOfferIsLoggedAndCostsNoTask) {
    Launch();
    // Only the disabled "Intro" is left, and twice. The master shares this config object, so the
    // change takes effect without a launch.
    Config->AllTasks = {Config->AllTasks.front(), Config->AllTasks.front()};
    Config->FillInDataTable();
    EXPECT_FALSE(ATaskMaster::I().ReplaceTask(0));
    Factory->Reports.Raise(1);
    // The failed replacement must leave the old task subscribed, or its progress would stop here.
    EXPECT_EQ(TaskAt(0).Progress->Amount, 1);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Duplicated Tasks! Intro", "Unable to generate task!", "Uanble to replace task! Intro"));
}

TEST_F(DailyTasks, RoadClaimsAreCheckedAndSavedAndTheLastRestartsTheRoad) {
    Launch();
    Factory->Reports.Raise(2);
    // Both tasks are complete, but the road moves only when their rewards are claimed, so level 1,
    // which requires 10, is still out of reach.
    EXPECT_EQ(ATaskMaster::I().ClaimRewardRoad(1), ERoadClaim::REFUSED);
    ATaskMaster::I().ClaimReward(0);
    EXPECT_EQ(ATaskMaster::I().ClaimRewardRoad(1), ERoadClaim::CLAIMED);
    EXPECT_EQ(Launch().ClaimRewardRoad(1), ERoadClaim::REFUSED);

    ATaskMaster::I().ClaimReward(1);
    // The second claim brings the road to the 20 of the last level. Claiming that level sets the
    // amount back to 0, and the next launch confirms that this was stored.
    EXPECT_EQ(ATaskMaster::I().ClaimRewardRoad(2), ERoadClaim::RESTARTED);
    EXPECT_EQ(Launch().SaveData->RewardRoad.CurrentAmount, 0);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(DailyTasks, TheRecordHoldsTheTasksAndTheirCreationTime) {
    Config->FirstTasksPack = {"Intro"};
    Launch().Save();
    // The whole text is compared, so a renamed, added or reordered field fails here before it can
    // make players' stored tasks unreadable. The time is the harness clock's, in UTC.
    EXPECT_EQ(DumpJson(Persistence::GetEncrypted("TaskMasterSaveKey", Json())),
              R"({"Data":[{"Index":0,"UID":"Intro","ImplUID":"","State":1,"Difficulty":0,)"
              R"("Progress":{"Type":"Stat","UID":"Intro","Amount":0,"MaxAmount":2},)"
              R"("Reward":{"Type":"Resource","UID":"SOFT","Amount":10,"MaxAmount":10}}],)"
              R"("Created":"2024-01-15T12:00:00Z"})");
}

}  // namespace
}  // namespace Larkspur
