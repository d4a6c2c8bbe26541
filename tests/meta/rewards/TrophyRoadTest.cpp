/*
 * Checks a reward road whose level bounds follow a quadratic curve. Progress holds the current
 * level's lower bound in x, the amount in y and the next bound in z. Roads loaded one after
 * another share the saved record, so a fresh LoadRoad stands for a relaunch.
 */
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"
#include "meta/trophy/TrophyRoadStatics.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;

const Item Gold{"Resource", "SOFT", 50};

TrophyRoad LoadRoad(QuadraticFunction Curve = {10, 0, 0}) {
    const Json Asset{{"SaveKey", "Trophies"},
                     {"Rewards", std::vector{Item(), Gold}},
                     {"Requirements", {{"A", Curve.A}, {"B", Curve.B}, {"C", Curve.C}}}};
    return TrophyRoadStatics::Load(std::make_shared<TrophyRoadConfig>(FromJson<TrophyRoadConfig>(Asset))).value();
}

struct Trophies : testing::Test, Harness {};

TEST(TrophyLevels, FollowTheRoundedBoundsTheyAreShownWith) {
    struct FCase {
        QuadraticFunction Curve;
        int Level;
        FTrophyProgress Progress;
    };
    // With A = 10 the levels start at 10, 40 and 90. With A = 10.4 the first bound, 10.4, is shown
    // as 10, so an amount of 10 must already count as level 1.
    for (const FCase& Case :
         {FCase{{10, 0, 0}, 0, {0, 9, 10}}, FCase{{10, 0, 0}, 1, {10, 39, 40}}, FCase{{10, 0, 0}, 2, {40, 40, 90}},
          FCase{{10.4f, 0, 0}, 1, {10, 10, 42}},  // the root of 10 is 0.98
          FCase{{0, 10, -10}, 1, {0, 0, 10}}}) {
        SCOPED_TRACE(Case.Progress.y);
        // A new Harness per case keeps records apart; a level 2 left by the third case would
        // otherwise hold in the fourth, since levels do not drop.
        Harness Game;
        TrophyRoad Road = LoadRoad(Case.Curve);
        Road.SetProgress(Case.Progress.y);
        EXPECT_EQ(Road.CurrentLevel, Case.Level);
        EXPECT_EQ(Road.CurrentProgress, Case.Progress);
    }
}

TEST_F(Trophies, EveryLevelGainedWaitsToBeClaimedOnceAcrossLoads) {
    TrophyRoad Road = LoadRoad();
    std::vector<int> Announced;
    Road.EventOnTrophyRoadLevel.Add([&](int Level, int Gained) { Announced = {Level, Gained}; });
    EXPECT_EQ(Road.UpdateProgress(65), 2);
    EXPECT_THAT(Announced, ElementsAre(2, 2));
    // (65 - 40) / (90 - 40) is 0.5.
    EXPECT_EQ(TrophyRoadStatics::NormalizedProgress(Road.CurrentProgress), 0.5f);
    EXPECT_THAT(Road.GetUnclaimedRewards(), ElementsAre(Gold, Item()));

    EXPECT_EQ(LoadRoad().ClaimReward(1), Gold);
    EXPECT_EQ(LoadRoad().ClaimReward(1), std::nullopt);
    EXPECT_EQ(DumpJson(Persistence::GetEncrypted("Trophies", Json())),
              R"({"CurrentLevel":2,"CurrentProgress":{"x":40,"y":65,"z":90},"UnclaimedReward":[2]})");
}

TEST_F(Trophies, ALevelNeverDropsNotEvenWhenTheCurveGetsSteeper) {
    LoadRoad().SetProgress(45);
    EXPECT_EQ(LoadRoad().SetProgress(0), 0);
    TrophyRoad Steeper = LoadRoad({1000, 0, 0});
    // 95 would reach level 3 on the old curve, while the new one asks 4000 for level 2. The level
    // stays at 2 and nothing is gained.
    EXPECT_EQ(Steeper.SetProgress(95), 0);
    EXPECT_EQ(Steeper.CurrentLevel, 2);
}

TEST_F(Trophies, AHugeStoredAmountIsClimbedInStagesInsteadOfFillingTheMemory) {
    Persistence::SaveEncrypted("Trophies", Json{{"CurrentProgress", {{"y", 2'000'000'000}}}});
    // This curve asks one point per level, so the stored amount is worth two billion levels, each
    // with a reward to list. A load climbs at most MaxLevelsAtOnce, and the next update continues
    // from there.
    TrophyRoad Road = LoadRoad({0, 1, 0});
    EXPECT_EQ(Road.CurrentLevel, TrophyRoad::MaxLevelsAtOnce);
    EXPECT_EQ(Road.UpdateProgress(1), TrophyRoad::MaxLevelsAtOnce);
    EXPECT_EQ(Road.CurrentProgress.y, 2'000'000'001);
}

TEST_F(Trophies, AnInvalidRecordIsBackedUpAndANewRoadBegins) {
    Persistence::SaveEncrypted("Trophies", Json{{"CurrentLevel", -1}});
    // A negative level makes the record invalid; the old text is kept under the backup key.
    EXPECT_EQ(LoadRoad().CurrentProgress, (FTrophyProgress{0, 0, 10}));
    EXPECT_TRUE(Prefs::HasKey("Trophies_cr_bak"));
    EXPECT_FALSE(TrophyRoadStatics::Load(nullptr));
}

}  // namespace
}  // namespace Larkspur
