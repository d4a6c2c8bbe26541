#pragma once

#include "engine/core/Event.h"
#include "meta/tasks/FTask.h"

#include <memory>

namespace Larkspur {

class ATaskMaster;

using OnTaskProgressChange = Engine::Event<const FTask&>;

// The live logic of one task. A subclass listens to the game events that advance it and calls UpdateProgress.
class ATaskImplementation : public Engine::Referent {
public:
    explicit ATaskImplementation(std::shared_ptr<FTask> InitialState) : CurrentTaskState(std::move(InitialState)) {}

    OnTaskProgressChange EventOnTaskProgressChange;
    const std::shared_ptr<FTask> CurrentTaskState;
    Engine::Ref<ATaskMaster> MyMaster;

    virtual void BeginPlay(ATaskMaster& Master);
    virtual void EndPlay();
    // Not saved by itself. A completed task keeps counting until its reward is claimed.
    // A listener may replace the task, which destroys this implementation: make the call a handler's last step.
    virtual void UpdateProgress(int Delta);
    virtual void ToggleSubscrptionToEvents(bool /*bSubscribe*/) {}
};

}  // namespace Larkspur
