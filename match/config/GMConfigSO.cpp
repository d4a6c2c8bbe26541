/*
 * Turns a match's outcome into gold and hero-unlock percent, draws bots from the player's levels,
 * and checks a mode's limits as it is read from JSON. Both percent getters end in one formula, so
 * they clamp and round alike.
 */
#include "match/config/GMConfigSO.h"

#include "engine/assets/ConfigAssets.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float PowerPerGold = 7;
constexpr float MaxGameTime = 24 * 3600;
// Of heroes, and of pick-ups.
constexpr int MaxOnTheArena = 200;

}  // namespace

int GMConfigSO::GetRewardAmount(int Score) {
    // Rounded down: a score of 15 pays 2 gold, and one below 7 pays none.
    return FloorToInt(static_cast<float>(Score) / PowerPerGold);
}

// Extra time can leave more on the clock than the mode's length; that pays nothing rather than taking progress away.
int GMConfigSO::GetHeroPercent(float GameTimeLeft) const {
    return GetHeroPercentByDestroy(1 - GameTimeLeft);
}

int GMConfigSO::GetHeroPercentByDestroy(float PercentCleared) const {
    // Rounded up, so a little progress still pays. With a maximum of 10, a share of 0.75 gives 7.5
    // and pays 8.
    return CeilToInt(Clamp01(PercentCleared) * MaxHeroPercentForWin);
}

FUnitData GMConfigSO::GetRandomEnemyData(const FUnitData& UserUnitData, const std::vector<FHero>& AllHeroes) {
    // A player level below 1 counts as 1, which keeps the ranges from inverting. The saturating
    // add keeps the highest int from overflowing.
    return {.HeroUID = Larkspur::ExtensionMethods::Random(AllHeroes).UID,
            .PowerLvl = Random::Range(1, SaturatingAdd(std::max(UserUnitData.PowerLvl, 1), 1)),
            .SpeedLvl = Random::Range(1, std::max(UserUnitData.SpeedLvl, 1))};
}

void from_json(const Json& Source, GMConfigSO& Value) {
    ENGINE_JSON_EACH(ENGINE_JSON_REQUIRED, GameTime, HeroesCount, MaxHeroPercentForWin, MaxBoostAmount)
    ConfigAssets::RequireInRange("GameTime", Value.GameTime, 1, MaxGameTime);
    ConfigAssets::RequireInRange("HeroesCount", Value.HeroesCount, 0, MaxOnTheArena);
    ConfigAssets::RequireInRange("MaxBoostAmount", Value.MaxBoostAmount, 0, MaxOnTheArena);
}

}  // namespace Gorvane
