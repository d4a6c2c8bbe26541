/*
 * Owns the player's tasks, the live implementations that advance them and the reward road that
 * claimed tasks feed. BeginPlay loads or generates the tasks, prepares the road and then creates
 * the implementations, whose progress is passed on through EventTaskProgress. Claims and
 * replacements save at once; plain progress waits for the next Save.
 */
#include "meta/tasks/ATaskMaster.h"

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"

#include <fmt/core.h>

#include <algorithm>

namespace Larkspur {

using namespace Engine;

std::optional<FUserTasks> ATaskMaster::Load(const std::string& SaveKey) {
    return Persistence::FindEncrypted<FUserTasks>(SaveKey);
}

void ATaskMaster::BeginPlay(std::shared_ptr<TaskImplementationFactory> FactoryToSet) {
    // The old implementations serve tasks of the record about to be replaced, so they go first.
    RemoveAllImplementations();
    Factory = std::move(FactoryToSet);
    SaveData = Load(SaveKey());
    if (!SaveData || !SaveData->Valid()) {
        // A record that loads but is not valid gets a new set of tasks, while no record at all
        // means a new user.
        SaveData =
            FUserTasks{SaveData ? AllTasks->GenerateNewTasks() : AllTasks->GenerateForNewUser(), Clock::UtcNow()};
    }
    InitRewardRoad();
    for (const auto& Each : SaveData->Data) {
        if (Each->IsOpen()) {
            AddImplementation(Each);
        }
    }
}

std::shared_ptr<FTask> ATaskMaster::ReplaceTask(int Index) {
    const std::shared_ptr<FTask> Old = SaveData ? SaveData->Get(Index) : nullptr;
    if (!Old) {
        return nullptr;
    }
    const bool bClaimed = Old->State == FTask::EState::REWARD_CLAIMED;
    // A claimed task is refused, as replacing it would offer a second reward in its place.
    const std::shared_ptr<FTask> New = bClaimed ? nullptr : AllTasks->GenerateByDifficulty(Old->Difficulty, Index);
    if (!New || !SaveData->ReplaceTask(Index, New)) {
        Log::Error("Uanble to replace task! " + Old->UID);
        return nullptr;
    }
    // The old and new tasks go by the same index, so the old implementation leaves before the new
    // one joins. A task that had none logs an error, but the replacement goes on.
    if (!RemoveImplementation(Index)) {
        Log::Error("Unable to remove task implementatino for: " + Old->UID);
    }
    AddImplementation(New);
    Save();
    return New;
}

std::optional<Item> ATaskMaster::ClaimReward(int TaskIndex) {
    if (!SaveData) {
        return std::nullopt;
    }
    const std::shared_ptr<FTask> Claimed = SaveData->Get(TaskIndex);
    if (!Claimed) {
        Log::Error(fmt::format("Unable to claim reward on task Index: {}", TaskIndex));
        return std::nullopt;
    }
    if (Claimed->State != FTask::EState::COMPLETE) {
        Log::Error("Unable to get reward! Wrong state: " + ToString(Claimed->State));
        return std::nullopt;
    }
    // The new state makes a second claim fail the check above. The reward's amount doubles as road
    // progress, so a reward of 20 reports 20.
    Claimed->State = FTask::EState::REWARD_CLAIMED;
    SaveData->RewardRoad.ReportProgress(Claimed->Reward.Amount);
    Save();
    return Claimed->Reward;
}

void ATaskMaster::Save() {
    if (SaveData) {
        // The road is saved by a call of its own; the batch joins both writes, so a claim and its
        // road progress stay together.
        const Prefs::Batch Together;
        Persistence::SaveEncrypted(SaveKey(), *SaveData);
        SaveData->RewardRoad.Save();
    }
}

ERoadClaim ATaskMaster::ClaimRewardRoad(int Index) {
    // With ClaimedReward at 1 and CurrentLevel at 3, only 2 and 3 are accepted.
    if (!SaveData || Index <= SaveData->RewardRoad.ClaimedReward || Index > SaveData->RewardRoad.CurrentLevel) {
        return ERoadClaim::REFUSED;
    }
    SaveData->RewardRoad.ClaimReward(Index);
    const bool bRestarted = RestartRoadIfFinished();
    if (bRestarted) {
        Log::Warning("Init new reward road!");
    }
    Save();
    return bRestarted ? ERoadClaim::RESTARTED : ERoadClaim::CLAIMED;
}

void ATaskMaster::OnDestroy() {
    RemoveAllImplementations();
}

void ATaskMaster::InitRewardRoad() {
    if (!SaveData) {
        Log::Error("Unablt to init Reward Road for tasks!", &GetObject());
        return;
    }
    AProgress& Road = SaveData->RewardRoad;
    Road.Config = AllTasks->RewardRoadConfig;
    // Init resets the road, so it has to come before Load.
    Road.Init(0);
    Road.Load();
    RestartRoadIfFinished();
}

bool ATaskMaster::RestartRoadIfFinished() {
    AProgress& Road = SaveData->RewardRoad;
    // With 5 levels the road is finished once reward 4 is claimed. The signed size lets the -1 of
    // an unclaimed road compare correctly.
    if (Road.ClaimedReward < std::ssize(Road.Config->Levels) - 1) {
        return false;
    }
    Road.Init(0);
    Road.ClaimedReward = -1;
    return true;
}

void ATaskMaster::AddImplementation(const std::shared_ptr<FTask>& Served) {
    std::unique_ptr<ATaskImplementation> Made = Factory ? Factory->GetImplementation(Served) : nullptr;
    if (!Made) {
        return;
    }
    ATaskImplementation& Added = *ActiveTasks.emplace_back(std::move(Made));
    Added.BeginPlay(*this);
    // Added after BeginPlay, so progress reported during it is not passed on.
    Added.EventOnTaskProgressChange.Add(this, [this](const FTask& Changed) { EventTaskProgress.Raise(Changed); });
}

bool ATaskMaster::RemoveImplementation(int Index) {
    const auto Found =
        std::ranges::find(ActiveTasks, Index, [](const auto& Each) { return Each->CurrentTaskState->Index; });
    if (Found == ActiveTasks.end()) {
        return false;
    }
    (*Found)->EndPlay();
    ActiveTasks.erase(Found);
    return true;
}

void ATaskMaster::RemoveAllImplementations() {
    // The list is emptied before the first EndPlay, so code that it calls finds no implementation
    // that is already ending.
    for (const auto& Each : std::exchange(ActiveTasks, {})) {
        Each->EndPlay();
    }
}

}  // namespace Larkspur
