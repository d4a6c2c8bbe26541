#pragma once

#include "engine/core/Event.h"
#include "foundation/items/Item.h"
#include "foundation/progress/ProgressConfigSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

// A growing amount measured against a threshold table. Set Config, call Init, then Load if the tracker is saved.
class AProgress {
public:
    using Level = FProgressLevel;
    // The interval, the amount, the level, the level change, and the rewards of the rows reached (null without a rise).
    using OnProgressChange = Engine::Event<const Item&, int, int, int, const std::vector<Item>*>;

    // Raised by every report.
    OnProgressChange EventOnProgressChange;
    // Amount is the current level's threshold and MaxAmount the next one.
    Item CurrentInterval;
    int CurrentAmount = 0;
    // -1 below the first threshold.
    int CurrentLevel = 0;
    // The highest row whose reward was claimed; -1 for none.
    int ClaimedReward = -1;
    std::shared_ptr<const ProgressConfigSO> Config;

    void Init(int Amount);
    // Adds to the amount and gives the change of level. A fall is only reported: level and interval stay.
    int ReportProgress(int DeltaProgress);
    // Takes the level and the interval from the amount, downwards too.
    void SyncLevelToAmount();
    // Moves the level and its interval, not the amount.
    void SetLevel(int NewLevel);

    void ClaimReward(int RewardIndex);
    const Item* GetReward(int LevelIndex) const { return Config->GetReward(LevelIndex); }
    // The rewards of the rows reached but not claimed; none when no such row is left.
    std::optional<std::vector<Item>> GetUnclaimedRewards() const;

    void Save() const;
    // The level follows the loaded amount, so a retuned table stays consistent.
    void Load();

private:
    // The rewards of the rows above AfterLevel, up to the current level.
    std::vector<Item> CollectRewards(int AfterLevel) const;
    bool CheckSaveKeys() const;

    std::string KeyProgress;
    std::string KeyLevel;
    std::string KeyClaimedRewardIndex;
};

}  // namespace Larkspur
