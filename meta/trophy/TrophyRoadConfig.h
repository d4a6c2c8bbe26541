#pragma once

#include "foundation/items/Item.h"
#include "foundation/util/Curves.h"

#include <string>
#include <vector>

namespace Larkspur {

// The amounts at which a level begins and at which the next one does.
struct FLevelBounds {
    int Lower = 0;
    int Upper = 0;
};

struct FTrophyProgress {
    int x = 0;  // where the current level began
    int y = 0;  // the amount
    int z = 0;  // where the next level begins

    bool operator==(const FTrophyProgress&) const = default;
};

// Config asset of a trophy road.
struct TrophyRoadConfig {
    std::string SaveKey;
    // The reward of each level, from level 0.
    std::vector<Item> Rewards;
    // The amount at which a level begins.
    QuadraticFunction Requirements;

    FLevelBounds GetLevelBounds(int InLevel) const;
    // The progress of a level just begun.
    FTrophyProgress GetLevelBoundsVec3(int InLevel) const;
    // The level whose rounded bounds hold the amount, and at least MinLevel.
    int GetLevelFor(int Amount, int MinLevel) const;
    const Item* GetRewardForLevel(int InLevelIndex) const;
};

ENGINE_DECLARE_JSON_CONFIG(TrophyRoadConfig);

}  // namespace Larkspur
