/*
 * Gives static access to one live set of tuning values. Load instantiates the object that holds
 * them, while ReadAuthored reads them from the config files and keeps a complete result in
 * Authored. The getters of authored values go through GetValues or check Exist first, so they also
 * answer before Load is done, but then with fallbacks. Where a value comes from an asset, a null
 * asset leads to a fallback too.
 */
#include "match/config/Configs.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/core/RunStatic.h"
#include "engine/prefs/Prefs.h"
#include "foundation/progress/ProgressConfigSO.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/config/BoostsConfigSO.h"
#include "match/config/HeroesConfigSO.h"
#include "match/config/PowerUpConfigSO.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Gorvane {

using namespace Engine;
using Larkspur::ExtensionMethods;

namespace {

constexpr int FallbackBoostCost = 100;
constexpr int FallbackPowerForAds = 2;
constexpr float FallbackSkinPercent = 0.4f;

constexpr int IncomeLevelOffset = 10;
constexpr std::array StarsOfTopPlaces{15, 12, 10, 8, 6};
constexpr int PlaceWithoutStars = 11;

// The last complete read, with the number of file overrides at that time. A different number now
// means that the values are stale.
struct FAuthored {
    std::optional<FConfigValues> Values;
    std::uint64_t Overrides = 0;
};

RunStatic<FAuthored> Authored;

// Looks at the assets alone, not at the plain values. An empty GMConfigs passes, since there is no
// null in it.
bool IsComplete(const FConfigValues& Values) {
    return Values.LeagueConfig && Values.LvlUpConfig && Values.HeroesConfig && Values.BoostsConfig &&
           Values.HeroGrowConfig &&
           std::ranges::all_of(Values.GMConfigs, [](const auto& Each) { return Each != nullptr; });
}

const PowerUpConfigSO* FindCurves() {
    return Configs::GetValues().LvlUpConfig.get();
}

// The lower bound wins when the range is inverted.
float ClampToRange(float Value, FIntRange Range) {
    // An inverted range shrinks to its lower bound: 5 to 2 becomes 5 to 5, so each value gives 5.
    return Clamp(Value, static_cast<float>(Range.x), static_cast<float>(std::max(Range.x, Range.y)));
}

}  // namespace

Task<> Configs::Load() {
    if (Exist()) {
        Log::Error("Config object is already exist!", &I().GetObject());
        co_return;
    }
    const AsyncOperation<Ref<Object>> Loading = AssetLoader::InstantiateAsync(Address);
    // A failed load is only logged. The task still completes, and the getters go on with their
    // fallbacks.
    if (!co_await Loading) {
        Log::Error("Unable to load Confgis!");
    }
}

FConfigValues Configs::ReadAuthored() {
    if (Authored->Values && Authored->Overrides == AssetFiles::CountOverrides()) {
        // The caller gets its own copy of the plain values, but shares the assets, which are
        // const.
        return *Authored->Values;
    }
    std::optional<FConfigValues> Read = ConfigAssets::Load<FConfigValues>("Configs");
    if (!Read) {
        // Authored stays as it was. It is empty or has an outdated override count, so the next
        // call reads the files again.
        return {};
    }
    // Read is copied here and moved from only in the return, so these two steps can't change
    // places. An incomplete read also clears an older complete one.
    Authored = IsComplete(*Read) ? FAuthored{Read, AssetFiles::CountOverrides()} : FAuthored{};
    return std::move(*Read);
}

const FConfigValues& Configs::GetValues() {
    // Static, so that the reference handed out stays valid when no configuration is live.
    static const FConfigValues Defaults;
    const FConfigValues* Live = Find();
    return Live ? *Live : Defaults;
}

float Configs::GetScaleByLvl(int Lvl) {
    const PowerUpConfigSO* Curves = FindCurves();
    return Curves ? Curves->GetScale(Lvl) : 1;
}

float Configs::GetSpeedByLevel(int Lvl) {
    const PowerUpConfigSO* Curves = FindCurves();
    return Curves ? Curves->GetSpeedByLevel(Lvl) : 1;
}

int Configs::GetPowerPoints(int BreakableHP) {
    // The formula needs no curves, so a live configuration whose LvlUpConfig is null still pays by
    // hit points.
    return Exist() ? PowerUpConfigSO::GetPowerPoints(BreakableHP) : 1;
}

// The curve is evaluated at the number passed in, and CamFOV passes the hero's level.
float Configs::GetGetCamFOVMF(float HeroScale) {
    const PowerUpConfigSO* Curves = FindCurves();
    return Curves ? Curves->GetCamFOVMF(HeroScale) : 1;
}

float Configs::GetCamDist(float HeroScale) {
    const PowerUpConfigSO* Curves = FindCurves();
    return Curves ? Curves->GetCamDist(HeroScale) : 1;
}

std::shared_ptr<const GMConfigSO> Configs::GetGMConfig(EGameMode GMType) {
    return ExtensionMethods::GetSafe(GetValues().GMConfigs, static_cast<int>(GMType));
}

float Configs::GetGameTime(EGameMode GMType) {
    if (const auto Config = GetGMConfig(GMType)) {
        return Config->GameTime;
    }
    Log::Error("Config " + ToString(GMType) + " does not exist");
    // A default GMConfigSO supplies its 60 seconds.
    return GMConfigSO().GameTime;
}

// Every mode draws its bots by the same rule.
FUnitData Configs::GetRandomEnemyData(const FUnitData& UserUnitData, EGameMode /*GMType*/) {
    return GMConfigSO::GetRandomEnemyData(UserUnitData, GetHeroes());
}

std::string Configs::GetScene(EGameMode SelectedGameMode) {
    const FConfigValues& Values = GetValues();
    // Modes other than the arena draw a city anew in each call, so a caller that needs the same
    // scene twice must keep the name.
    return SelectedGameMode == EGameMode::ARENA ? Values.ArenaName : ExtensionMethods::Random(Values.CityNames);
}

int Configs::GetBoostCost(int Level) {
    // Multiplied as double, because the product of two ints could overflow. Level 3 at 60 gold
    // costs 180.
    return Exist() ? TruncateToInt(static_cast<double>(Level) * I().BoostCostCoeff) : FallbackBoostCost;
}

float Configs::GetBoostByLevel(ELobbyBoostType Type, int Lvl) {
    if (!Exist()) {
        return 1;
    }
    const FConfigValues& Values = I();
    const float Level = static_cast<float>(Lvl);
    // Speed starts from the lower bound: with a coefficient of 0.1 and a range of 3 to 6, level 5
    // gives 3.5, and level 30 reaches the cap of 6. Power is the level itself. Income is offset
    // first, so level 5 counts as 15 before the clamp.
    switch (Type) {
        case ELobbyBoostType::SPEED:
            return ClampToRange(Values.SpeedCoeff * Level + static_cast<float>(Values.SpeedMinMax.x),
                                Values.SpeedMinMax);
        case ELobbyBoostType::POWER:
            return ClampToRange(Level, Values.PowerMinMax);
        case ELobbyBoostType::INCOME:
            return ClampToRange(Level + IncomeLevelOffset, Values.IncomeMinMax);
    }
    return 1;
}

Vec2 Configs::GetSpeedValues() {
    return Exist() ? Vec2(I().SpeedMinMax.x, I().SpeedMinMax.y) : Vec2(1);
}

std::shared_ptr<const Larkspur::ProgressConfigSO> Configs::GetLeagueConfig() {
    return GetValues().LeagueConfig;
}

const std::vector<FHero>& Configs::GetHeroes() {
    static const std::vector<FHero> NoHeroes;
    const auto& Asset = GetValues().HeroesConfig;
    return Asset ? Asset->Heroes : NoHeroes;
}

const FHero* Configs::GetHeroByUID(std::string_view HeroUID) {
    const std::vector<FHero>& Heroes = GetHeroes();
    const auto Found = std::ranges::find(Heroes, HeroUID, &FHero::UID);
    return Found == Heroes.end() ? nullptr : &*Found;
}

const FBoost* Configs::GetBoostInfo(std::string_view UID) {
    const auto& Asset = GetValues().BoostsConfig;
    return Asset ? Asset->GetBoostByUID(UID) : nullptr;
}

const FBoost* Configs::GetRandomBoost() {
    const auto& Asset = GetValues().BoostsConfig;
    return Asset ? Asset->GetRandomBoost() : nullptr;
}

Color Configs::GetHeroUIColor(int ID) {
    const Color* Found = ExtensionMethods::FindSafe(GetValues().HeroUIColors, ID);
    return Found ? *Found : White;
}

int Configs::GetStarsByPlace(int Place) {
    // Places 1 to 5 read the table at indexes 0 to 4. After that the stars fall by one a place:
    // place 6 gives 5 and place 10 gives 1.
    const int* TopStars = ExtensionMethods::FindSafe(StarsOfTopPlaces, Place - 1);
    return TopStars ? *TopStars : PlaceWithoutStars - Place;
}

int Configs::GetPowerForAds(int PowerNow) {
    const auto& Asset = GetValues().HeroGrowConfig;
    return Asset ? Asset->GetLevel(PowerNow).NextRequired : FallbackPowerForAds;
}

float Configs::GetSkinPercentForAd() {
    const std::vector<float>& Shares = GetValues().SkinPercentsForLevel;
    if (Shares.empty()) {
        return FallbackSkinPercent;
    }
    // The stored index can lie past the end. With three shares, the third call stores 3, which the
    // next call clamps to 2, so the last share repeats.
    const int Index = Clamp(Prefs::GetInt(SkinPercentAdLevelKey), 0, static_cast<int>(Shares.size()) - 1);
    // Reading uses up a share, so call this once per offer and keep the result. An empty list
    // returns earlier and leaves the preference alone.
    Prefs::SetInt(SkinPercentAdLevelKey, Index + 1);
    return Shares[Index];
}

int Configs::GetLobbyInterstitialReward() {
    return GetValues().InterRewardAmount;
}

}  // namespace Gorvane
