/*
 * Checks how named statistics and very large currency amounts are stored, rounded and refused.
 * Statistics go through a save and a second BeginPlay, which must give back what the setters
 * returned. Currency tests cover scaling by a coefficient, and a store that reports its changes
 * through an event.
 */
#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"
#include "meta/bignum/BigNumStore.h"
#include "meta/stats/Stats.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Larkspur {
namespace {

using namespace Engine;
using boost::multiprecision::cpp_int;

TEST(Stats, ValuesReadBackAsStoredAndSurviveASave) {
    Harness Game;
    Stats& Mine = Object::Create("Stats").AddComponent<Stats>();
    // Before BeginPlay there is nothing to write to: the setter returns 0, and "Early" is absent
    // from the record below.
    EXPECT_EQ(Mine.Set_INT("Early", 5), 0);

    Mine.BeginPlay("MyStats");
    const DateTime Seen = DateTime::FromParts({2025, 12, 31, 23, 59, 58}).value();
    // Numbers are held as floats, which cannot represent 16777217, so it becomes 16777216. The
    // setters return the value as stored, which is also why the 0.9 second is lost in the next
    // check.
    EXPECT_EQ(Mine.Set_INT("Big", (1 << 24) + 1), 1 << 24);
    EXPECT_EQ(Mine.Set_DT("Seen", Seen.AddSeconds(0.9)), Seen);
    EXPECT_EQ(Mine.MyStats->DeltaStat("Half", 2.5f), 2.5f);
    // NAN is refused and the earlier 2.5 stays.
    EXPECT_EQ(Mine.Set_FLOAT("Half", NAN), 2.5f);
    EXPECT_EQ(Mine.Set_STRING("", "nameless"), "");
    Mine.Save();
    EXPECT_EQ(DumpJson(Persistence::GetEncrypted("MyStats", Json())),
              R"({"FloatData":{"Big":16777216.0,"Half":2.5,"SomeNumber":123.0},)"
              R"("StringData":{"DateTime_Created":"01/15/2024 12:00:00","Seen":"12/31/2025 23:59:58"}})");

    Mine.BeginPlay("MyStats");
    EXPECT_EQ(Mine.Get_INT("Half"), 2);
    EXPECT_EQ(Mine.Get_DT("Seen"), Seen);
    EXPECT_TRUE(Mine.Get_DT("Never").IsUnset());
}

TEST(BigNum, CoefficientsAreRoundedToHundredthsAndResultsTruncated) {
    struct FCase {
        const char* Amount;
        float Coef;
        std::string Scaled;
    };
    // 0.125 becomes 0.12, so 100 gives 12, not 13. Products are cut toward zero: 1.5 gives 1 and
    // -1.5 gives -1. The last amount shows that no digits are lost to floating point.
    for (const FCase& Case : {FCase{"100", 0.125f, "12"}, FCase{"3", 0.5f, "1"}, FCase{"-3", 0.5f, "-1"},
                              FCase{"1000000000000000000000000", 1.5f, "1500000000000000000000000"}}) {
        BigNum Number{"Gold", cpp_int(Case.Amount)};
        Number.ApplyCoef(Case.Coef);
        EXPECT_EQ(Number.ToString(), "BigNum [ Gold , " + Case.Scaled + " ]");
    }
}

TEST(BigNumStore, RemovesOnlyWhatItHolds) {
    Harness Game;
    BigNumStore Store;
    std::vector<std::string> Changes;
    Store.EventOnBigNumChange.Add([&](const BigNum& Current, const BigNum& Delta) {
        Changes.push_back(Current.Amount.str() + "/" + Delta.Amount.str());
    });

    EXPECT_TRUE(Store.Add({"Gold", 1}) && Store.Add({"Gold", 3}));
    EXPECT_FALSE(Store.Add({"", 1}));
    EXPECT_FALSE(Store.Remove({"Gold", 10}));
    EXPECT_FALSE(Store.Remove({"Gems", 1}));
    EXPECT_TRUE(Store.Remove({"Gold", 4}));
    // The delta is positive for a removal too, and the three refused calls raise no event.
    EXPECT_THAT(Changes, testing::ElementsAre("1/1", "4/3", "0/4"));
    EXPECT_EQ(Game.GetErrors().size(), 2u);
}

TEST(BigNumStore, HandsOutTheStoredNumberAndStoresNoOther) {
    BigNumStore Store;
    Store.Add({"Gold", 100});
    // Get hands out the stored number itself, so scaling it changes the balance from 100 to 150.
    // For an unknown name it gives a zero that is not added, so even Has with 0 fails afterwards.
    Store.Get("Gold")->ApplyCoef(1.5f);
    EXPECT_TRUE(Store.Has({"Gold", 150}));
    EXPECT_EQ(Store.Get("Gems")->ToString(), "BigNum [ Gems , 0 ]");
    EXPECT_FALSE(Store.Has({"Gems", 0}));
}

}  // namespace
}  // namespace Larkspur
