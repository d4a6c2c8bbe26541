#pragma once

#include "foundation/items/Item.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Larkspur {

// One row of a threshold table.
struct FProgressLevel {
    int Required = 0;
    std::optional<Item> Reward;
};

// Where an amount stands in a threshold table.
struct FLevelLookup {
    static constexpr int NoNextThreshold = 999'999'999;

    int Level = -1;  // the last row reached
    int CurrentRequired = 0;
    int NextRequired = NoNextThreshold;
};

// Config asset: the thresholds that an AProgress measures against.
struct ProgressConfigSO {
    // Prefix of the save keys; empty for a tracker that is not saved.
    std::string Key;
    // Names what is measured.
    Item ProgressItem;
    // In ascending order of Required.
    std::vector<FProgressLevel> Levels;

    FLevelLookup GetLevel(int CurrentProgress) const;
    // The thresholds of the row and of the next one; none when either is not a row.
    std::optional<std::pair<int, int>> GetExpValesForLevel(int Level) const;
    // Null for a row without a reward and outside the table.
    const Item* GetReward(int LevelIndex) const;
};

// {"Key", "ProgressItem", "Levels": [{"Required", "Reward"}]}; only "Levels" and "Required" must be there.
ENGINE_DECLARE_JSON_CONFIG(FProgressLevel);
ENGINE_DECLARE_JSON_CONFIG(ProgressConfigSO);

}  // namespace Larkspur
