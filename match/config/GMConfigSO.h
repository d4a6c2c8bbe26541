#pragma once

#include "match/config/FHero.h"
#include "match/profile/FUnitData.h"

#include <vector>

namespace Gorvane {

// The tuning of one game mode, and its reward formulas.
struct GMConfigSO {
    // In seconds, once the player's first games are over.
    float GameTime = 60;
    // The player included.
    int HeroesCount = 1;
    // The most hero-unlock percent that one match pays.
    float MaxHeroPercentForWin = 0;
    // The most pick-ups on the arena at once.
    int MaxBoostAmount = 0;

    // The gold for a final power.
    static int GetRewardAmount(int Score);
    // GameTimeLeft is the fraction of GameTime still on the clock.
    int GetHeroPercent(float GameTimeLeft) const;
    int GetHeroPercentByDestroy(float PercentCleared) const;
    // A bot's look and levels, which never exceed the player's.
    static FUnitData GetRandomEnemyData(const FUnitData& UserUnitData, const std::vector<FHero>& AllHeroes);
};

ENGINE_DECLARE_JSON_CONFIG(GMConfigSO);

}  // namespace Gorvane
