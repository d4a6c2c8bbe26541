#pragma once

#include "foundation/core/AManager.h"
#include "meta/tasks/TaskConfigSO.h"
#include "meta/tasks/TaskImplementationFactory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

enum class ERoadClaim {
    REFUSED,  // not reached yet, or claimed before
    CLAIMED,
    RESTARTED,  // the last reward was claimed and the road begins again
};

// The daily tasks and the reward road that their rewards fill. It grants nothing: the caller pays what is claimed.
class ATaskMaster : public AManager<ATaskMaster> {
public:
    OnTaskProgressChange EventTaskProgress;
    std::shared_ptr<const TaskConfigSO> AllTasks;
    // None until BeginPlay.
    std::optional<FUserTasks> SaveData;

    static std::optional<FUserTasks> Load(const std::string& SaveKey);

    virtual std::string SaveKey() const { return "TaskMasterSaveKey"; }
    // Loads today's set, or makes one, without saving it.
    virtual void BeginPlay(std::shared_ptr<TaskImplementationFactory> FactoryToSet);
    // Swaps an unclaimed task for a new one of the same difficulty; null when that cannot be done.
    virtual std::shared_ptr<FTask> ReplaceTask(int Index);
    // None unless the task is complete.
    virtual std::optional<Item> ClaimReward(int TaskIndex);
    virtual void Save();

    // Reads the road from its own saved values; BeginPlay does this.
    void InitRewardRoad();
    ERoadClaim ClaimRewardRoad(int Index);

protected:
    void OnDestroy() override;

private:
    bool RestartRoadIfFinished();
    void AddImplementation(const std::shared_ptr<FTask>& Served);
    bool RemoveImplementation(int Index);
    void RemoveAllImplementations();

    std::vector<std::unique_ptr<ATaskImplementation>> ActiveTasks;
    std::shared_ptr<TaskImplementationFactory> Factory;
};

}  // namespace Larkspur
