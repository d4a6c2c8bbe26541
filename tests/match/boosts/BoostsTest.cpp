/*
 * Checks boosts both as given straight to a hero and as handed out by pick-ups in the arena. The
 * direct tests add a boost, move the clock to just before and just after its end, and read the
 * hero's speed, power, auras and sounds. The pick-up tests set heroes on a pick-up and follow it
 * as it is taken, moves, waits and grows back. A boost ends one second before its stated length is
 * up, so the times used here are shorter than the lengths given.
 */
#include "engine/assets/AssetLoader.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/arena/Environment.h"
#include "match/boosts/BoostPickUp.h"
#include "match/boosts/BoostsFactory.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "tests/support/EmptyFieldFixture.h"

#include <climits>

namespace Gorvane {
namespace {

using namespace Engine;
using enum EBoostType;

struct BoostsTest : EmptyFieldFixture {
    static FBoost Boost(EBoostType Type, float Seconds, float MF) { return {"Boost", Seconds, MF, Type}; }
    static HeroBoosts& Boosts() { return *Player().HeroBoosts; }
    static int CountAuras(EBoostType Type) { return CountEffects(HeroBoosts::GetVFXTag(Type)); }

    BoostPickUp& PlacePickUp(const FBoost& Data, Vec2 Position) {
        const auto Load = AssetLoader::InstantiateAsync(BoostsFactory::GetPickUpAddress(Data.Type));
        // The player leaves first, so that the pick-up cannot be taken by them while it is being
        // placed.
        Put(Player(), OutOfSight);
        // The load needs a frame to finish before its result can be read.
        Step();
        auto& PickUp = *Load.GetResult().value()->GetComponent<BoostPickUp>();
        // The data goes in before the pick-up is moved to where a hero may already stand.
        PickUp.SetData(Data);
        Put(PickUp, Position);
        return PickUp;
    }

    // Finds pick-ups below the factory only, and collects them anew at each call.
    static std::vector<BoostPickUp*> SpawnedPickUps() {
        return Match().BoostsFactory->GetComponentsInChildren<BoostPickUp>();
    }
};

TEST_F(BoostsTest, EachKindHasItsEffectUntilItsLastTick) {
    StartOnEmptyField();
    struct FCase {
        FBoost Given;
        float Speed;
        int PowerDuring, PowerAfter, Auras;
    };
    for (const FCase& Case :
         {FCase{Boost(SPEED, 2, 1.25f), 1.25f, 0, 0, 1}, FCase{Boost(CARNAGE, 2, 25.9f), 1.5f, 25, 0, 1},
          FCase{Boost(TIME, 2, 10), 1, 0, 0, 0}, FCase{Boost(GROW, 2, 7), 1, 40, 40, 1}}) {
        SCOPED_TRACE(ToString(Case.Given.Type));
        const int Power = Player().PowerLvl;
        const int Sounds = CountSounds("PickUp");
        Boosts().AddBoost(Case.Given);
        // The 2 second boost still holds at 0.95 and is gone at 1.05.
        Advance(0.95);
        EXPECT_EQ(Player().SpeedByBoostMF, Case.Speed);
        EXPECT_EQ(Player().PowerLvl - Power, Case.PowerDuring);
        EXPECT_EQ(CountAuras(Case.Given.Type), Case.Auras);
        EXPECT_EQ(CountSounds("PickUp"), Sounds + 1);

        Advance(0.1);
        EXPECT_EQ(Player().SpeedByBoostMF, 1);
        EXPECT_EQ(Player().PowerLvl - Power, Case.PowerAfter);
        EXPECT_TRUE(Boosts().BoostsList.empty());
        EXPECT_FALSE(Boosts().IsTicking());
        // Auras are counted a second later, as the test does not fix the moment at which they
        // vanish.
        Advance(1);
        EXPECT_EQ(CountAuras(Case.Given.Type), 0);
    }
}

TEST_F(BoostsTest, TheLastSpeedFactorHoldsUntilTheFirstBoostEnds) {
    StartOnEmptyField();
    Boosts().AddBoost(Boost(SPEED, 4, 2));
    Advance(1.5);
    Boosts().AddBoost(Boost(SPEED, 4, 3));
    Advance(1.4);
    // Factors replace each other and are not multiplied: 3, not 6, though both auras show.
    EXPECT_EQ(Player().SpeedByBoostMF, 3);
    EXPECT_EQ(CountAuras(SPEED), 2);
    Advance(0.2);
    // The first boost ends at 3 seconds and resets the speed to 1, even though the second is still
    // listed.
    EXPECT_EQ(Player().SpeedByBoostMF, 1);
    EXPECT_EQ(Boosts().BoostsList.size(), 1u);
    Advance(2);
    EXPECT_TRUE(Boosts().BoostsList.empty());
}

TEST_F(BoostsTest, ABoostOutlastsAPauseAndItsHerosDeactivation) {
    StartOnEmptyField();
    Boosts().AddBoost(Boost(SPEED, 3, 2));
    GameMode::PauseGame(true);
    Advance(10, 0.5);
    GameMode::PauseGame(false);
    Player().GetObject().SetActive(false);
    // Neither the 10 paused seconds nor these 5 inactive ones are counted. The 3 second boost
    // still needs its full 2 seconds of play to end.
    Advance(5, 0.5);
    EXPECT_EQ(Player().SpeedByBoostMF, 2);
    Player().GetObject().SetActive(true);
    Advance(2.1);
    EXPECT_EQ(Player().SpeedByBoostMF, 1);
}

TEST_F(BoostsTest, ABotsTimeBoostLengthensTheMatchSilently) {
    StartOnEmptyField();
    const float Before = Match().GetGameTime();
    AddRival({5, 5}).HeroBoosts->AddBoost(Boost(TIME, 0, 10));
    // The time is added at once, without a step, even for a boost of zero length.
    EXPECT_EQ(Match().GetGameTime(), Before + 10);
    EXPECT_EQ(CountSounds("PickUp"), 0);
}

// Power left below what was lent is taken back to zero at most; the lowest an int holds (a broken config's), whose
// negation does not fit, to the nearest it can.
TEST_F(BoostsTest, CarnageNeverLeavesPowerBelowZero) {
    StartOnEmptyField();
    Hero& Rival = AddRival({5, 5});
    Rival.HeroBoosts->AddBoost(Boost(CARNAGE, 2, 100));
    // Sets the power to 10, less than the 100 lent, so the full amount cannot be taken back.
    Rival.AddPower(10 - Rival.PowerLvl, true);
    Advance(1.1);
    EXPECT_EQ(Rival.PowerLvl, 0);
    // Attack power stays at 1 even when the power is zero.
    EXPECT_EQ(Rival.GetAttackPower(), 1);

    Rival.HeroBoosts->AddBoost(Boost(CARNAGE, 2, 100));
    // Two steps, as each saturates.
    Rival.AddPower(INT_MIN, true);
    Rival.AddPower(INT_MIN, true);
    Advance(2.1);
    // The most that can be given back is INT_MAX, and -2147483648 + 2147483647 = -1.
    EXPECT_EQ(Rival.PowerLvl, -1);
}

TEST_F(BoostsTest, NeedsNoPoolAndIgnoresAnUnknownType) {
    StartOnEmptyField();
    Larkspur::TheObjectPool::Destroy(true);
    Boosts().AddBoost(Boost(EBoostType(4), 5, 2));
    EXPECT_TRUE(Boosts().BoostsList.empty());
    Boosts().AddBoost(Boost(SPEED, 0, 2));
    // A boost of zero seconds still acts until the next step.
    EXPECT_EQ(Player().SpeedByBoostMF, 2);
    Step();
    EXPECT_EQ(Player().SpeedByBoostMF, 1);
}

TEST_F(BoostsTest, RemovingAnEffectWithoutAnOwnerIsReported) {
    for (const EBoostType Type : {SPEED, CARNAGE, TIME, GROW}) {
        BoostsFactory::GetBoostImplementation(Boost(Type, 1, 1))->OnRemoveBoost();
    }
    // Time and grow leave nothing to take back from a hero, so just the other two report a missing
    // owner.
    EXPECT_EQ(GetErrors(), (std::vector<std::string>{"Cant remove Speed Implementation from a null Owner!",
                                                     "Cant remove Carnage Implementation from a null Owner!"}));
    ClearLog();
}

TEST_F(BoostsTest, APickUpServesOneHeroAndNobodyElseUntilItHasGrownBackOnRealTime) {
    StartOnEmptyField();
    const BoostPickUp& PickUp = PlacePickUp(Boost(GROW, 2, 0), {0, 0});
    const Hero& Left = AddRival({-1, 0});
    const Hero& Right = AddRival({1, 0});
    Step(1, Time::FixedDeltaTime);
    // Both rivals start with 1 and stand equally near. One of them gains 40, so the sum is 42
    // whichever it is.
    EXPECT_EQ(Left.PowerLvl + Right.PowerLvl, 42);
    EXPECT_NE(PositionOf(PickUp), Vec2(0));

    const Hero& Waiting = AddRival(PositionOf(PickUp));
    Advance(2);
    GameMode::PauseGame(true);
    // The wait goes on during the pause: nothing shows after about 3.95 seconds, and the pick-up
    // has its full size by 4.5.
    Advance(1.95);
    EXPECT_EQ(PickUp.GetTransform().GetLocalScale(), Vec3(0));
    Advance(0.55);
    EXPECT_EQ(PickUp.GetTransform().GetLocalScale(), Vec3(1));
    // Even at full size the pick-up serves nobody until the game runs again.
    EXPECT_EQ(Waiting.PowerLvl, 1);
    GameMode::PauseGame(false);
    Step(2);
    EXPECT_EQ(Waiting.PowerLvl, 41);
}

TEST_F(BoostsTest, APickUpTakenWhileItGrowsWaitsItsFullDelayAgain) {
    StartOnEmptyField();
    const BoostPickUp& PickUp = PlacePickUp(Boost(GROW, 1, 0), {0, 0});
    const Hero& Rival = AddRival({0, 0});
    Step(2);
    Put(Rival, PositionOf(PickUp));
    Advance(3);
    // Two servings make 1 + 40 + 40 = 81. The zero scale shows that the second one cut the growth
    // short and started the wait again.
    EXPECT_EQ(Rival.PowerLvl, 81);
    EXPECT_EQ(PickUp.GetTransform().GetLocalScale(), Vec3(0));
}

TEST_F(BoostsTest, AMatchScattersTheModesAmountOfPickUpsOverTheArena) {
    Boot();
    StartMatch();
    EXPECT_EQ(std::ssize(SpawnedPickUps()), Match().Config->MaxBoostAmount);
    for (const BoostPickUp* PickUp : SpawnedPickUps()) {
        EXPECT_EQ(PickUp->GetName(), "BP_Boost_" + ToString(PickUp->BData.Type));
        EXPECT_TRUE(Configs::GetBoostInfo(PickUp->BData.UID));
        const Vec2 Position = PositionOf(*PickUp);
        // Clamping leaves a position unchanged only if it lies within the area.
        EXPECT_EQ(glm::clamp(Position, Environment::AreaMin, Environment::AreaMax), Position);
        EXPECT_EQ(glm::fract(Position), Vec2(0.5f)) << "the centre of a cell";
    }
}

TEST_F(BoostsTest, APickUpThatFailsToLoadIsSkipped) {
    Boot();
    for (const EBoostType Type : {SPEED, CARNAGE}) {
        AssetLoader::UnregisterTemplate(BoostsFactory::GetPickUpAddress(Type));
    }
    StartMatch();
    const int Failures = CountLogs("BP_Boost_");
    EXPECT_GT(Failures, 0);
    // Each failed load logs one line and is not replaced by another try, so spawned and failed
    // together make the mode's amount.
    EXPECT_EQ(std::ssize(SpawnedPickUps()) + Failures, Match().Config->MaxBoostAmount);
    ClearLog();
}

}  // namespace
}  // namespace Gorvane
