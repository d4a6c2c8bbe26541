/*
 * Reads the configuration object from JSON together with the assets it names. The plain values
 * come first, then ReadAsset takes each asset's name and LoadAsset loads the asset under that
 * name. The results are shared const objects, so copies of FConfigValues are cheap in assets and
 * can't change them.
 */
#include "match/config/FConfigValues.h"

#include "engine/assets/ConfigAssets.h"
#include "foundation/progress/ProgressConfigSO.h"
#include "match/config/BoostsConfigSO.h"
#include "match/config/GMConfigSO.h"
#include "match/config/HeroesConfigSO.h"
#include "match/config/PowerUpConfigSO.h"

#include <array>

namespace Gorvane {

using namespace Engine;

namespace {

template <class T>
std::shared_ptr<const T> LoadAsset(const std::string& Name) {
    std::optional<T> Asset = ConfigAssets::Load<T>(Name);
    // A failed load becomes null, so the other members are still read. Configs::ReadAuthored does
    // not keep such a result.
    return Asset ? std::make_shared<const T>(std::move(*Asset)) : nullptr;
}

template <class T>
void ReadAsset(const Json& Source, const char* Member, std::shared_ptr<const T>& Field) {
    std::string Name;
    ReadRequired(Source, Member, Name);
    Field = LoadAsset<T>(Name);
}

}  // namespace

void from_json(const Json& Source, FIntRange& Value) {
    // The pair [3, 6] gives x = 3 and y = 6, and an inverted pair is taken as it stands.
    const auto [Min, Max] = FromJson<std::array<int, 2>>(Source);
    Value = {Min, Max};
}

void from_json(const Json& Source, FConfigValues& Value) {
    ENGINE_JSON_EACH(ENGINE_JSON_REQUIRED, SpeedMinMax, PowerMinMax, IncomeMinMax, ArenaName, CityNames, HeroUIColors,
                     PossibleOfflineSeconds, SkinPercentsForLevel)
    ENGINE_JSON_EACH(ENGINE_JSON_OPTIONAL, BoostCostCoeff, SpeedCoeff, StartGoldAmount, InterRewardAmount, PercentLobby)

    ReadAsset(Source, "LeagueConfig", Value.LeagueConfig);
    ReadAsset(Source, "LvlUpConfig", Value.LvlUpConfig);
    ReadAsset(Source, "HeroesConfig", Value.HeroesConfig);
    ReadAsset(Source, "BoostsConfig", Value.BoostsConfig);
    ReadAsset(Source, "HeroGrowConfig", Value.HeroGrowConfig);

    std::vector<std::string> ModeNames;
    ReadRequired(Source, "GMConfigs", ModeNames);
    for (const std::string& Name : ModeNames) {
        // A mode that failed to load keeps its place as null. Skipping it would shift the later
        // modes away from their EGameMode index.
        Value.GMConfigs.push_back(LoadAsset<GMConfigSO>(Name));
    }
}

}  // namespace Gorvane
