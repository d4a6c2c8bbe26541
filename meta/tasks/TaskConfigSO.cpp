/*
 * Turns the configured prototypes into playable tasks. Reading the asset ends with
 * FillInDataTable, which builds a table for lookups by UID and a list for random draws. Both ways
 * of making a set pick a prototype for each slot and pass it to GenerateNewFromProto, which copies
 * it and draws its goal and reward. Slots that yield no task are dropped from the set.
 */
#include "meta/tasks/TaskConfigSO.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>

namespace Larkspur {

using namespace Engine;

namespace {

// At least 1. The range's upper bound is never drawn.
int DrawScaled(const Item& Range, float Multiplier) {
    // A range of 10 to 20 with a multiplier of 2 draws 10 to 19 and gives 20 to 38. The floor of 1
    // keeps a small product from making a goal that is met at once.
    return std::max(1, RoundToInt(Multiplier * static_cast<float>(Random::Range(Range.Amount, Range.MaxAmount))));
}

}  // namespace

void TaskConfigSO::FillInDataTable() {
    // Clearing first lets the tables be built again after AllTasks changes. Pointers that Get gave
    // out before then no longer hold.
    DataTable.clear();
    AvailableTasks.clear();
    if (AllTasks.empty()) {
        Log::Error("Tasks config is empty!");
    }
    for (const FTask& Proto : AllTasks) {
        // The first prototype with a UID stays in the table, as emplace does not overwrite.
        if (!DataTable.emplace(Proto.UID, Proto).second) {
            Log::Error("Duplicated Tasks! " + Proto.UID);
        }
        // A disabled prototype is kept out of the random draw but can still be fetched by its UID,
        // for example by FirstTasksPack.
        if (Proto.State != FTask::EState::DISABLED) {
            AvailableTasks.push_back(Proto);
        }
    }
}

const FTask* TaskConfigSO::Get(const std::string& UID) const {
    const auto Found = DataTable.find(UID);
    return UID.empty() || Found == DataTable.end() ? nullptr : &Found->second;
}

FTaskList TaskConfigSO::GenerateNewTasks() const {
    if (TasksDifficultiesBlueprint.empty()) {
        Log::Error("Unable to generate new tasks!");
    }
    FTaskList Tasks;
    for (int Index = 0; Index < std::ssize(TasksDifficultiesBlueprint); ++Index) {
        Tasks.push_back(GenerateByDifficulty(TasksDifficultiesBlueprint[Index], Index));
    }
    // The tasks that remain keep their Index: if the middle one of three slots fails, the set
    // holds 0 and 2.
    std::erase(Tasks, nullptr);
    return Tasks;
}

FTaskList TaskConfigSO::GenerateForNewUser() const {
    FTaskList Tasks;
    for (int Index = 0; Index < std::ssize(FirstTasksPack); ++Index) {
        Tasks.push_back(GenerateByDifficulty(FirstTasksPack[Index], FTask::EDifficulty::EASY, Index));
    }
    std::erase(Tasks, nullptr);
    return Tasks;
}

std::shared_ptr<FTask> TaskConfigSO::GenerateByDifficulty(FTask::EDifficulty Difficulty, int Index) const {
    // The upper bound is not drawn, so the size itself is the right limit. With an empty list
    // there is nothing to find, and GenerateNewFromProto gets null.
    const int Drawn = Random::Range(0, static_cast<int>(AvailableTasks.size()));
    return GenerateNewFromProto(ExtensionMethods::FindSafe(AvailableTasks, Drawn), Difficulty, Index);
}

std::shared_ptr<FTask> TaskConfigSO::GenerateByDifficulty(const std::string& UID, FTask::EDifficulty Difficulty,
                                                          int Index) const {
    const FTask* Proto = Get(UID);
    return Proto ? GenerateNewFromProto(Proto, Difficulty, Index) : GenerateByDifficulty(Difficulty, Index);
}

std::shared_ptr<FTask> TaskConfigSO::GenerateNewFromProto(const FTask* Proto, FTask::EDifficulty Difficulty,
                                                          int Index) const {
    // Progress is optional in a prototype but is dereferenced below, so one without it cannot be
    // used.
    if (!Proto || !Proto->Progress) {
        Log::Error("Unable to generate task!");
        return nullptr;
    }
    const Vec2 Multiplier = ExtensionMethods::GetSafe(DifficultyMultipliers, static_cast<int>(Difficulty));
    // Works on a copy, so the shared config stays as it was and can serve further draws.
    auto Made = std::make_shared<FTask>(*Proto);
    Made->Index = Index;
    Made->State = FTask::EState::NEW;
    Made->Difficulty = Difficulty;
    Made->Progress->Amount = 0;
    // The range comes from Proto because the copy's Amount has just been set to 0.
    Made->Progress->MaxAmount = DrawScaled(*Proto->Progress, Multiplier.x);
    // Amount and MaxAmount become equal, so the made task has a fixed reward and no longer a
    // range.
    Made->Reward.Amount = Made->Reward.MaxAmount = DrawScaled(Proto->Reward, Multiplier.y);
    return Made;
}

void from_json(const Json& Source, TaskConfigSO& Value) {
    ProgressConfigSO Road;
    ReadRequired(Source, "RewardRoadConfig", Road);
    Value.RewardRoadConfig = std::make_shared<const ProgressConfigSO>(std::move(Road));
    // AllTasks must be read before FillInDataTable runs, as both tables are built from it.
    ENGINE_JSON_EACH(ENGINE_JSON_OPTIONAL, AllTasks, DifficultyMultipliers, TasksDifficultiesBlueprint, FirstTasksPack)
    Value.FillInDataTable();
}

}  // namespace Larkspur
