#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Larkspur {
struct ProgressConfigSO;
}

namespace Gorvane {

struct BoostsConfigSO;
struct GMConfigSO;
struct HeroesConfigSO;
struct PowerUpConfigSO;

// An inclusive range, from x to y.
struct FIntRange {
    int x = 0;
    int y = 0;
};

// The authored values of the configuration object. An asset that could not be read is null.
struct FConfigValues {
    std::shared_ptr<const Larkspur::ProgressConfigSO> LeagueConfig;
    std::shared_ptr<const PowerUpConfigSO> LvlUpConfig;
    // Indexed by EGameMode.
    std::vector<std::shared_ptr<const GMConfigSO>> GMConfigs;
    std::shared_ptr<const HeroesConfigSO> HeroesConfig;
    std::shared_ptr<const BoostsConfigSO> BoostsConfig;
    std::shared_ptr<const Larkspur::ProgressConfigSO> HeroGrowConfig;
    // Gold per level of a lobby upgrade.
    int BoostCostCoeff = 60;
    // Speed per lobby speed level.
    float SpeedCoeff = 0.1f;
    FIntRange SpeedMinMax;
    FIntRange PowerMinMax;
    FIntRange IncomeMinMax;
    std::string ArenaName;
    std::vector<std::string> CityNames;
    // Indexed by hero ID.
    std::vector<Engine::Color> HeroUIColors;
    // A shorter absence pays nothing; a longer one counts as the longest.
    FIntRange PossibleOfflineSeconds;
    int StartGoldAmount = 100;
    int InterRewardAmount = 50;
    // The hero-unlock share that the lobby's hero ad adds.
    float PercentLobby = 0.4f;
    // The hero-unlock shares that the results screen's ad offers, one per use.
    std::vector<float> SkinPercentsForLevel;
};

// A range is [x, y]; an asset is given by the name of its file in assets/config.
ENGINE_DECLARE_JSON_CONFIG(FIntRange);
ENGINE_DECLARE_JSON_CONFIG(FConfigValues);

}  // namespace Gorvane
