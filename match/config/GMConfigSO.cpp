#include "match/config/GMConfigSO.h"

#include "engine/assets/Json.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float PowerPerGold = 7;

}  // namespace

int GMConfigSO::GetRewardAmount(int Score) {
    return FloorToInt(static_cast<float>(Score) / PowerPerGold);
}

// Extra time can leave more on the clock than the mode's length; that pays nothing rather than taking progress away.
int GMConfigSO::GetHeroPercent(float GameTimeLeft) const {
    return GetHeroPercentByDestroy(1 - GameTimeLeft);
}

int GMConfigSO::GetHeroPercentByDestroy(float PercentCleared) const {
    return CeilToInt(Clamp01(PercentCleared) * MaxHeroPercentForWin);
}

FUnitData GMConfigSO::GetRandomEnemyData(const FUnitData& UserUnitData, const std::vector<FHero>& AllHeroes) {
    return {.HeroUID = Larkspur::ExtensionMethods::Random(AllHeroes).UID,
            .PowerLvl = Random::Range(1, SaturatingAdd(std::max(UserUnitData.PowerLvl, 1), 1)),
            .SpeedLvl = Random::Range(1, std::max(UserUnitData.SpeedLvl, 1))};
}

ENGINE_DEFINE_JSON_CONFIG(GMConfigSO, GameTime, HeroesCount, MaxHeroPercentForWin, MaxBoostAmount)

}  // namespace Gorvane
