#include "foundation/progress/AProgress.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Larkspur {

void AProgress::Init(int Amount) {
    CurrentInterval = Config->ProgressItem;
    CurrentAmount = Amount;
    SyncLevelToAmount();
    if (!Config->Key.empty()) {
        KeyProgress = Config->Key + "_Progress";
        KeyLevel = Config->Key + "_Level";
        KeyClaimedRewardIndex = Config->Key + "_RwdIndex";
    }
}

int AProgress::ReportProgress(int DeltaProgress) {
    CurrentAmount = SaturatingAdd(CurrentAmount, DeltaProgress);
    const int OldLevel = CurrentLevel;
    const int DeltaLevel = SaturatingSubtract(Config->GetLevel(CurrentAmount).Level, OldLevel);
    const bool bRose = DeltaLevel > 0;
    std::vector<Item> Rewards;
    if (bRose) {
        SyncLevelToAmount();
        Rewards = CollectRewards(OldLevel);
    }
    EventOnProgressChange.Raise(CurrentInterval, CurrentAmount, CurrentLevel, DeltaLevel, bRose ? &Rewards : nullptr);
    return DeltaLevel;
}

void AProgress::SyncLevelToAmount() {
    const FLevelLookup Lookup = Config->GetLevel(CurrentAmount);
    CurrentLevel = Lookup.Level;
    CurrentInterval.Amount = Lookup.CurrentRequired;
    CurrentInterval.MaxAmount = Lookup.NextRequired;
}

void AProgress::SetLevel(int NewLevel) {
    CurrentLevel = NewLevel;
    const auto Thresholds = Config->GetExpValesForLevel(NewLevel);
    if (!Thresholds) {
        Log::Error("Something went wrong here!");
        return;
    }
    CurrentInterval.Amount = Thresholds->first;
    CurrentInterval.MaxAmount = Thresholds->second;
}

void AProgress::ClaimReward(int RewardIndex) {
    ClaimedReward = std::max(ClaimedReward, RewardIndex);
}

std::optional<std::vector<Item>> AProgress::GetUnclaimedRewards() const {
    if (ClaimedReward >= CurrentLevel) {
        return std::nullopt;
    }
    return CollectRewards(ClaimedReward);
}

void AProgress::Save() const {
    if (!CheckSaveKeys()) {
        return;
    }
    const Prefs::Batch Batch;
    Persistence::SaveEncrypted(KeyProgress, CurrentAmount);
    Persistence::SaveEncrypted(KeyLevel, CurrentLevel);
    Persistence::SaveEncrypted(KeyClaimedRewardIndex, ClaimedReward);
}

void AProgress::Load() {
    if (!CheckSaveKeys()) {
        return;
    }
    CurrentAmount = Persistence::GetEncrypted(KeyProgress, 0);
    const int SavedLevel = Persistence::GetEncrypted(KeyLevel, 0);
    ClaimedReward = Persistence::GetEncrypted(KeyClaimedRewardIndex, -1);
    if (SavedLevel < -1 || SavedLevel >= std::ssize(Config->Levels)) {
        Log::Error(
            fmt::format("Unable to initialize AProgress from save data!  Amount: {}  Level: {}  ClaimedReward: {}",
                        CurrentAmount, SavedLevel, ClaimedReward));
    }
    SyncLevelToAmount();
}

std::vector<Item> AProgress::CollectRewards(int AfterLevel) const {
    std::vector<Item> Rewards;
    for (int Row = std::max(AfterLevel + 1, 0); Row <= CurrentLevel && Row < std::ssize(Config->Levels); ++Row) {
        if (const Item* Reward = GetReward(Row)) {
            Rewards.push_back(*Reward);
        }
    }
    return Rewards;
}

bool AProgress::CheckSaveKeys() const {
    if (KeyProgress.empty()) {
        Log::Error("Empty save keys! Check progress config!");
        return false;
    }
    return true;
}

}  // namespace Larkspur
