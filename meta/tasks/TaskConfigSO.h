#pragma once

#include "engine/core/Math.h"
#include "foundation/progress/ProgressConfigSO.h"
#include "meta/tasks/FUserTasks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Larkspur {

// Config asset of the daily tasks: the prototypes, and how a day's set is made from them.
struct TaskConfigSO {
    std::vector<FTask> AllTasks;
    std::shared_ptr<const ProgressConfigSO> RewardRoadConfig;
    // By difficulty: x scales the goal, y the reward.
    std::vector<Engine::Vec2> DifficultyMultipliers;
    // One daily task for each entry.
    std::vector<FTask::EDifficulty> TasksDifficultiesBlueprint;
    // The prototypes of a new player's first set.
    std::vector<std::string> FirstTasksPack;

    // Built by FillInDataTable.
    std::vector<FTask> AvailableTasks;
    std::map<std::string, FTask> DataTable;

    // Runs when the asset is read.
    void FillInDataTable();
    const FTask* Get(const std::string& UID) const;

    FTaskList GenerateNewTasks() const;
    FTaskList GenerateForNewUser() const;
    // These three give null, with an error log, when there is no prototype to use.
    std::shared_ptr<FTask> GenerateByDifficulty(FTask::EDifficulty Difficulty, int Index) const;
    // An unknown name falls back to a random prototype.
    std::shared_ptr<FTask> GenerateByDifficulty(const std::string& UID, FTask::EDifficulty Difficulty, int Index) const;
    std::shared_ptr<FTask> GenerateNewFromProto(const FTask* Proto, FTask::EDifficulty Difficulty, int Index) const;
};

ENGINE_DECLARE_JSON_CONFIG(TaskConfigSO);

}  // namespace Larkspur
