#pragma once

#include "foundation/core/AManager.h"
#include "match/boosts/FBoost.h"
#include "match/config/FConfigValues.h"
#include "match/config/FHero.h"
#include "match/config/GMConfigSO.h"
#include "match/modes/EGameMode.h"
#include "match/profile/FUnitData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Gorvane {

// The game's tuning; each scene has its own. Every getter has a fixed fallback for when there is no configuration
// or the asset it reads is missing. Pointers and references into the assets last as long as the scene.
class Configs final : public Larkspur::AManager<Configs>, public FConfigValues {
public:
    static constexpr const char* Address = "Assets/Cobaltrun/Configs/Configs.prefab";
    // The preference that holds how far GetSkinPercentForAd has moved on.
    static constexpr const char* SkinPercentAdLevelKey = "SkinPercentAdLevel";

    Configs() = default;
    explicit Configs(FConfigValues Values) : FConfigValues(std::move(Values)) {}

    // Instantiates the configuration's template.
    static Engine::Task<> Load();
    // The authored values, or the defaults. Read from the files once a run, and again after one is overridden; a
    // read that fell back anywhere is not kept, so that each one logs its faults.
    static FConfigValues ReadAuthored();
    // The live configuration's values, or the defaults.
    static const FConfigValues& GetValues();

    static float GetScaleByLvl(int Lvl);
    static float GetSpeedByLevel(int Lvl);
    static int GetPowerPoints(int BreakableHP);
    static float GetGetCamFOVMF(float HeroScale);
    static float GetCamDist(float HeroScale);

    static std::shared_ptr<const GMConfigSO> GetGMConfig(EGameMode GMType);
    static float GetGameTime(EGameMode GMType);
    static FUnitData GetRandomEnemyData(const FUnitData& UserUnitData, EGameMode GMType);
    // Empty when there is no scene for the mode.
    static std::string GetScene(EGameMode SelectedGameMode);

    static int GetBoostCost(int Level);
    static float GetBoostByLevel(ELobbyBoostType Type, int Lvl);
    static Engine::Vec2 GetSpeedValues();
    static std::shared_ptr<const Larkspur::ProgressConfigSO> GetLeagueConfig();

    // Empty or null when there is none.
    static const std::vector<FHero>& GetHeroes();
    static const FHero* GetHeroByUID(std::string_view HeroUID);
    static const FBoost* GetBoostInfo(std::string_view UID);
    static const FBoost* GetRandomBoost();
    static Engine::Color GetHeroUIColor(int ID);

    // Place counts from 1.
    static int GetStarsByPlace(int Place);
    // The first grow threshold above PowerNow.
    static int GetPowerForAds(int PowerNow);
    // Each call moves on to the next share, and stays at the last.
    static float GetSkinPercentForAd();
    static int GetLobbyInterstitialReward();
};

}  // namespace Gorvane
