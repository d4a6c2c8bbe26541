#pragma once

#include <string>
#include <vector>

namespace Gorvane {

// One row of a match's final table.
struct FWinStat {
    // The text of the row: a bot's nickname or "YOU".
    std::string HeroUID;
    int HeroPowerLvl = 0;
    int HeroID = 0;
};

// What a match pays.
struct FReward {
    // Highest power first; only Arcade fills it.
    std::vector<FWinStat> WinStatsList;
    int GoldAmount = 0;
    // Hero-unlock progress, in percent of one hero.
    int PlayerHeroPercentage = 0;
    int PlayerStars = 0;
};

}  // namespace Gorvane
