#pragma once

#include "engine/core/DateTime.h"
#include "foundation/progress/AProgress.h"
#include "meta/tasks/FTask.h"

#include <memory>
#include <vector>

namespace Larkspur {

// A task is shared between the day's set and the implementation that advances it.
using FTaskList = std::vector<std::shared_ptr<FTask>>;

// The saved set of one day's tasks.
struct FUserTasks {
    FTaskList Data;
    Engine::DateTime Created;  // UTC
    // Saved under keys of its own, not in this record.
    AProgress RewardRoad;

    std::shared_ptr<FTask> Get(int Index) const;
    // False when no task has that index.
    bool ReplaceTask(int Index, std::shared_ptr<FTask> NewTask);
    // Whether the set is whole and lasts until the coming UTC midnight.
    bool Valid() const;
};

ENGINE_DECLARE_JSON_RECORD(FUserTasks);

}  // namespace Larkspur
