/*
 * Ties a task to the game events that advance it, and turns each advance into progress, a possible
 * completion and a notice to listeners.
 */
#include "meta/tasks/ATaskImplementation.h"

#include "meta/tasks/ATaskMaster.h"

namespace Larkspur {

using namespace Engine;

void ATaskImplementation::BeginPlay(ATaskMaster& Master) {
    // Set before subscribing, so a handler that runs at once finds its master.
    MyMaster = &Master;
    ToggleSubscrptionToEvents(true);
}

void ATaskImplementation::EndPlay() {
    ToggleSubscrptionToEvents(false);
}

void ATaskImplementation::UpdateProgress(int Delta) {
    // A share of its own: a listener may replace the task, which destroys this implementation.
    const std::shared_ptr<FTask> Current = CurrentTaskState;
    if (!Current->IsOpen() && Current->State != FTask::EState::COMPLETE) {
        return;
    }
    if (Delta < 0) {
        Log::Error("Negative progress? Is it right?");
    }
    if (!Current->Progress) {
        return;
    }
    Current->Progress->Amount = SaturatingAdd(Current->Progress->Amount, Delta);
    // Progress is not capped: 4 of 5 plus 3 gives 7 of 5 and completes the task.
    if (Current->Progress->Amount >= Current->Progress->MaxAmount) {
        Current->State = FTask::EState::COMPLETE;
    }
    EventOnTaskProgressChange.Raise(*Current);
}

}  // namespace Larkspur
