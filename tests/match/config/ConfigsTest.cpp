/*
 * Checks the static getters of the configuration against no configuration, values filled in by
 * hand and the authored files, some of them replaced by bad ones. A component added to the scene
 * is what the getters answer from, so each test adds one first unless it wants the fallbacks.
 * Overridden files must be in place before the authored values are read. A restart ends the run:
 * it drops the overrides, the values kept from earlier reads and the component.
 */
#include "match/config/Configs.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "foundation/progress/ProgressConfigSO.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ConfigsTest : testing::Test, Harness {
    static Configs& Add(FConfigValues Values = {}) {
        return Object::Create("Configs").AddComponent<Configs>(std::move(Values));
    }
    // The result has a value even when one of the part files is bad, since just that part is left
    // out and logged.
    static Configs& AddAuthored() { return Add(ConfigAssets::Load<FConfigValues>("Configs").value()); }
};

TEST_F(ConfigsTest, GettersFallBackWithoutAConfigurationAndDoNotMakeOne) {
    for (const float Factor : {Configs::GetScaleByLvl(5), Configs::GetSpeedByLevel(5), Configs::GetGetCamFOVMF(5),
                               Configs::GetCamDist(5), Configs::GetBoostByLevel(ELobbyBoostType::POWER, 5)}) {
        EXPECT_EQ(Factor, 1);
    }
    EXPECT_EQ(Configs::GetPowerPoints(50), 1);
    EXPECT_EQ(Configs::GetBoostCost(5), 100);
    EXPECT_EQ(Configs::GetSpeedValues(), Vec2(1));
    EXPECT_EQ(Configs::GetPowerForAds(500), 2);
    EXPECT_EQ(Configs::GetSkinPercentForAd(), 0.4f);
    EXPECT_EQ(Configs::GetLobbyInterstitialReward(), 50);
    EXPECT_EQ(Configs::GetHeroUIColor(0), White);
    // The chain is false only if every one of these lookups comes back empty.
    EXPECT_FALSE(Configs::GetLeagueConfig() || Configs::GetHeroByUID("SHADE") || Configs::GetRandomBoost() ||
                 Configs::GetBoostInfo("SpeedBoost"));
    EXPECT_EQ(Configs::GetGameTime(EGameMode::ARENA), 60);

    // Of all the getters above, the one for the game time is alone in logging that its data is
    // missing.
    EXPECT_THAT(GetErrors(), ElementsAre("Config ARENA does not exist"));
    EXPECT_FALSE(Configs::Exist());
    // Without a configuration, asking for the share must not store any progress.
    EXPECT_FALSE(Prefs::HasKey("SkinPercentAdLevel"));
}

TEST_F(ConfigsTest, AuthoredDataMeetsWhatTheGameExpects) {
    const Configs& Authored = AddAuthored();

    EXPECT_EQ(Configs::GetHeroes().at(0).UID, "SHADE");
    for (const FHero& Each : Configs::GetHeroes()) {
        EXPECT_TRUE(std::ranges::is_sorted(Each.HeroLvlsForForm)) << Each.UID;
    }
    for (const EGameMode Mode : {EGameMode::DESTROY, EGameMode::ARCADE, EGameMode::ARENA}) {
        const int Heroes = Configs::GetGMConfig(Mode)->HeroesCount;
        // Compares two truths, so it demands one hero in DESTROY and another number in the other
        // modes.
        EXPECT_EQ(Heroes == 1, Mode == EGameMode::DESTROY);
        // One colour more than there are heroes, so an index equal to the count is still valid.
        EXPECT_GT(std::ssize(Authored.HeroUIColors), Heroes);
    }
    // Even the last place in arcade must earn a star.
    EXPECT_GT(Configs::GetStarsByPlace(Configs::GetGMConfig(EGameMode::ARCADE)->HeroesCount), 0);
    for (const char* UID : {"SpeedBoost", "CarnageBoost", "AddTimeBoost", "GrowBoost"}) {
        EXPECT_EQ(Configs::GetBoostInfo(UID)->Type, GetBoostType(UID)) << UID;
    }
    for (const auto& Table : {Authored.LeagueConfig, Authored.HeroGrowConfig}) {
        // Sorted by the Required value, not by the level number.
        EXPECT_TRUE(std::ranges::is_sorted(Table->Levels, {}, &Larkspur::FProgressLevel::Required));
        EXPECT_EQ(Table->GetLevel(0).Level, 0);
    }
    for (int Level = 1; Level < std::ssize(Authored.HeroGrowConfig->Levels); ++Level) {
        // Scale must grow strictly, so two levels of equal size would fail.
        EXPECT_GT(Configs::GetScaleByLvl(Level), Configs::GetScaleByLvl(Level - 1)) << Level;
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(ConfigsTest, ABadAssetIsLoggedAndOnlyItsGettersFallBack) {
    // The file is valid JSON, but a number stands where a curve belongs.
    AssetFiles::Override("config/PowerUp.json", R"({"ScaleCurve": 3})");
    // An empty override makes the file count as missing.
    AssetFiles::Override("config/ModeArcade.json", std::nullopt);
    AddAuthored();

    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("PowerUp"), HasSubstr("ModeArcade")));
    EXPECT_EQ(Configs::GetScaleByLvl(10), 1);
    EXPECT_EQ(Configs::GetGMConfig(EGameMode::ARCADE), nullptr);
    // A fault in one mode's file leaves the other modes usable.
    EXPECT_GT(Configs::GetGMConfig(EGameMode::ARENA)->HeroesCount, 1);
    EXPECT_EQ(Configs::GetGMConfig(static_cast<EGameMode>(3)), nullptr);
}

TEST_F(ConfigsTest, AValueThatWouldBreakTheClockOrFloodTheArenaMakesItsFileMalformed) {
    struct FCase {
        const char* File;
        std::string Parent;
        std::string Member;
        double Value;
    };
    // The value 3e38 still fits a float, so a check for finite numbers alone would let it pass.
    for (const auto& [File, Parent, Member, Value] : {FCase{"config/ModeArcade.json", "", "GameTime", 3e38},
                                                      {"config/ModeArcade.json", "", "GameTime", 0},
                                                      {"config/ModeArena.json", "", "HeroesCount", INT_MAX},
                                                      {"config/ModeDestroy.json", "", "MaxBoostAmount", INT_MAX},
                                                      {"config/Boosts.json", "/PossibleBoosts/2", "MF", 3e38}}) {
        // Each case needs a fresh run, or the bad file and the component of the one before would
        // remain.
        Restart();
        ClearLog();
        Json Asset = ConfigAssets::LoadFile<Json>(File).value();
        // An empty pointer means the root of the document, and "/PossibleBoosts/2" the third entry
        // of that list.
        Asset[Json::json_pointer(Parent)][Member] = Value;
        AssetFiles::Override(File, DumpJson(Asset));
        AddAuthored();
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("'" + Member + "' must be from")));
    }
}

TEST_F(ConfigsTest, AuthoredValuesAreKeptForTheRunButFollowAChangedFile) {
    const FConfigValues First = Configs::ReadAuthored();
    // Equal pointers show that the second read handed out the kept object and did not build
    // another.
    EXPECT_EQ(Configs::ReadAuthored().LvlUpConfig, First.LvlUpConfig);

    Json Changed = ConfigAssets::LoadFile<Json>("config/Configs.json").value();
    Changed["StartGoldAmount"] = First.StartGoldAmount + 1;
    AssetFiles::Override("config/Configs.json", DumpJson(Changed));
    // The override came after a read whose result was kept, so the change itself must cause a new
    // read.
    EXPECT_EQ(Configs::ReadAuthored().StartGoldAmount, First.StartGoldAmount + 1);

    Restart();
    const FConfigValues NextRun = Configs::ReadAuthored();
    EXPECT_EQ(NextRun.StartGoldAmount, First.StartGoldAmount);
    // A new run reads the files again and builds its own object, though the content is the same.
    EXPECT_NE(NextRun.LvlUpConfig, First.LvlUpConfig);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(ConfigsTest, AReadThatFellBackIsNotKeptSoEachLogsItsFault) {
    AssetFiles::Override("config/PowerUp.json", R"({"ScaleCurve": 3})");
    for (int Read = 1; Read <= 2; ++Read) {
        EXPECT_EQ(Configs::ReadAuthored().LvlUpConfig, nullptr);
        // The count rises with each read. A kept fallback would have logged its fault just once.
        EXPECT_EQ(CountLogs("PowerUp"), Read);
    }
}

TEST_F(ConfigsTest, LoadReportsAMissingTemplateAndASecondConfiguration) {
    const auto Load = [&] {
        // Clearing first means that the messages checked later belong to the latest load alone.
        ClearLog();
        Configs::Load().Forget();
        // Nobody waits for the load, so the steps give it time to finish and log.
        Step(2);
    };
    Load();
    EXPECT_EQ(CountLogs("Unable to load Confgis!"), 1);

    AssetLoader::RegisterTemplate(Configs::Address, [](Object& Root) { Root.AddComponent<Configs>(); });
    Load();
    EXPECT_TRUE(Configs::Exist());
    EXPECT_THAT(GetErrors(), IsEmpty());

    // The component from the load before still exists, which makes this one the second.
    Load();
    EXPECT_THAT(GetErrors(), ElementsAre("Config object is already exist!"));
}

TEST_F(ConfigsTest, LobbyValuesStayInTheirRanges) {
    Configs& Live = Add({.SpeedMinMax = {1, 3}, .PowerMinMax = {2, 50}, .IncomeMinMax = {12, 20}});
    using enum ELobbyBoostType;
    struct FCase {
        ELobbyBoostType Type;
        int Level;
        float Value;
    };
    // Values outside a range move to its nearer end: power 1 gives 2 and 99 gives 50. INT_MAX must
    // reach the upper bound without overflowing, and an unknown type gives 1.
    for (const auto& [Type, Level, Value] : {FCase{SPEED, 5, 1.5f},
                                             {SPEED, 30, 3},
                                             {POWER, 1, 2},
                                             {POWER, 7, 7},
                                             {POWER, 99, 50},
                                             {INCOME, 1, 12},
                                             {INCOME, 5, 15},
                                             {INCOME, INT_MAX, 20},
                                             {static_cast<ELobbyBoostType>(3), 5, 1}}) {
        EXPECT_EQ(Configs::GetBoostByLevel(Type, Level), Value) << static_cast<int>(Type) << " at " << Level;
    }
    // The getters read the live component, so the change counts at once.
    Live.SpeedMinMax = {3, 1};
    EXPECT_EQ(Configs::GetBoostByLevel(SPEED, 5), 3) << "the lower bound of an inverted range wins";

    EXPECT_EQ(Configs::GetBoostCost(3), 180);
    // The cost stops at the largest int and does not wrap round to a negative price.
    EXPECT_EQ(Configs::GetBoostCost(INT_MAX), INT_MAX);
}

TEST_F(ConfigsTest, PowerFormulasRoundDown) {
    AddAuthored();
    // The results fit one and a half times the hit points: 3 gives 4.5 and so 4, while 10 gives
    // exactly 15.
    for (const auto& [HitPoints, Power] : {std::pair{1, 1}, {3, 4}, {10, 15}}) {
        EXPECT_EQ(Configs::GetPowerPoints(HitPoints), Power);
    }
    // The gold fits a seventh of the power: 6 is too little for one piece, and 100 / 7 is cut to
    // 14.
    for (const auto& [Power, Gold] : {std::pair{6, 0}, {7, 1}, {100, 14}}) {
        EXPECT_EQ(GMConfigSO::GetRewardAmount(Power), Gold);
    }
    for (const auto& [Power, Next] : {std::pair{1, 10}, {10, 25}, {1'000'000, 999'999'999}}) {
        EXPECT_EQ(Configs::GetPowerForAds(Power), Next);
    }
}

TEST_F(ConfigsTest, StarsFallWithThePlace) {
    int Place = 0;
    for (const int Stars : {15, 12, 10, 8, 6, 5, 4, 3, 2, 1, 0, -1}) {
        // Places count from 1. The eleventh is the first to earn nothing, and the twelfth loses a
        // star.
        EXPECT_EQ(Configs::GetStarsByPlace(++Place), Stars);
    }
}

TEST_F(ConfigsTest, HeroPercentRoundsUpAndStaysBetweenNothingAndTheMaximum) {
    const GMConfigSO Mode{.MaxHeroPercentForWin = 20};
    // The share left counts against the maximum: a third used gives 20 / 3 = 6.67, rounded up to
    // 7. A share above 1 or below 0 ends at 0 or 20.
    for (const auto& [Left, Percent] : {std::pair{0.f, 20}, {-0.5f, 20}, {0.5f, 10}, {60.f / 90, 7}, {1.5f, 0}}) {
        EXPECT_EQ(Mode.GetHeroPercent(Left), Percent) << Left;
    }
    // Here the share cleared counts directly, and even 0.001 of the arena, 0.02 percent points, is
    // rounded up to 1.
    for (const auto& [Cleared, Percent] : {std::pair{0.f, 0}, {0.001f, 1}, {0.75f, 15}, {2.f, 20}}) {
        EXPECT_EQ(Mode.GetHeroPercentByDestroy(Cleared), Percent) << Cleared;
    }
}

TEST_F(ConfigsTest, AdSharesAdvanceAndStayAtTheLast) {
    Add({.SkinPercentsForLevel = {0.4f, 0.3f, 0.2f}});
    // Each call gives the current share and moves on. The fourth finds no further entry and
    // repeats the last.
    for (const float Share : {0.4f, 0.3f, 0.2f, 0.2f}) {
        EXPECT_EQ(Configs::GetSkinPercentForAd(), Share);
    }
    // Four calls leave 3 stored, so the number stops at the size of the list.
    EXPECT_EQ(Prefs::GetInt("SkinPercentAdLevel"), 3);

    // A negative stored level is read as the first.
    Prefs::SetInt("SkinPercentAdLevel", -4);
    EXPECT_EQ(Configs::GetSkinPercentForAd(), 0.4f);
}

TEST_F(ConfigsTest, FormsFollowTheLevelsReached) {
    const FHero Hero{"SHADE", {3, 6, 10}};
    using FVisual = FHero::FLvlVisual;
    // The first number is how many of the levels 3, 6 and 10 are reached, but at least 1. The
    // second is the next level still ahead, or 9999 when none is left, as at level 12.
    for (const auto& [Level, Visual] : {std::pair{0, FVisual{1, 3}}, {3, {1, 6}}, {6, {2, 10}}, {12, {3, 9999}}}) {
        EXPECT_EQ(Hero.GetNextLvlVisual(Level), Visual) << Level;
    }
}

TEST_F(ConfigsTest, BotsMayMatchThePlayersPowerButNotThePlayersSpeed) {
    AddAuthored();
    struct FCase {
        int PlayerLevel;
        std::set<int> Powers;
        std::set<int> Speeds;
    };
    // Power goes up to the player's level and speed stays one below it, with 1 as the least for
    // both. Player level 3 gives powers 1 to 3 and speeds 1 and 2.
    for (const FCase& Case : {FCase{3, {1, 2, 3}, {1, 2}}, {1, {1}, {1}}, {-5, {1}, {1}}}) {
        std::set<int> Powers, Speeds;
        std::set<std::string> Looks;
        // The sets must match exactly, so there have to be enough draws for each allowed value to
        // turn up.
        for (int Draw = 0; Draw < 200; ++Draw) {
            const FUnitData Bot =
                Configs::GetRandomEnemyData({"SHADE", Case.PlayerLevel, Case.PlayerLevel, 1}, EGameMode::ARCADE);
            Powers.insert(Bot.PowerLvl);
            Speeds.insert(Bot.SpeedLvl);
            Looks.insert(Bot.HeroUID);
        }
        EXPECT_EQ(Powers, Case.Powers);
        EXPECT_EQ(Speeds, Case.Speeds);
        EXPECT_EQ(Looks.size(), Configs::GetHeroes().size());
    }
}

TEST_F(ConfigsTest, ArenaHasItsOwnSceneAndTheOtherModesDrawACity) {
    Add({.ArenaName = "Pit", .CityNames = {"North", "South"}});
    std::set<std::string> Cities;
    for (int Draw = 0; Draw < 20; ++Draw) {
        EXPECT_EQ(Configs::GetScene(EGameMode::ARENA), "Pit");
        Cities.insert({Configs::GetScene(EGameMode::ARCADE), Configs::GetScene(EGameMode::DESTROY)});
    }
    // A set is ordered, so the names come out sorted whatever order they were drawn in.
    EXPECT_THAT(Cities, ElementsAre("North", "South"));
}

TEST_F(ConfigsTest, UnknownIdsGiveNeutralAnswers) {
    Add({.HeroUIColors = {Black, Black}});
    EXPECT_EQ(Configs::GetHeroUIColor(1), Black);
    // Index 2 is just past the two colours and -1 is before them. Both give white and read nothing
    // outside the list.
    EXPECT_EQ(Configs::GetHeroUIColor(2), White);
    EXPECT_EQ(Configs::GetHeroUIColor(-1), White);
    // Upper and lower case matter: this is not "GrowBoost", and an unknown name counts as speed.
    EXPECT_EQ(GetBoostType("growboost"), EBoostType::SPEED);
}

}  // namespace
}  // namespace Gorvane
