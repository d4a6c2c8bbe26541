/*
 * Checks the rules of a hero's power: how it sets level, size and speed, who wins when two heroes
 * touch, and what a death shows and sounds like. The tests spawn heroes through the fixture,
 * change power directly or move heroes into contact, let frames pass and read the hero's public
 * state. The expected numbers follow from the fixture's tuning, so a change there shifts the
 * tables here.
 */
#include "engine/nav/NavAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/pool/TheObjectPool.h"
#include "foundation/progress/AProgress.h"
#include "match/config/Configs.h"
#include "match/hero/AIAgent.h"
#include "match/hero/HeroAnimator.h"
#include "match/hero/HeroUI.h"
#include "match/hero/RandomNames.h"
#include "platform/haptics/SimulatedHaptics.h"
#include "tests/match/hero/HeroFixture.h"

#include <climits>
#include <set>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using HeroTest = HeroFixture;

// Stops between Begin and OnHelperOff, which Spawn would run through. Power 12 is level 1, with a
// factor of 1.25, and speed level 2 gives 4 + 2 * 0.5 = 5, hence 5 * 1.25 once the countdown ends.
// Wearing a look does not start the hero early.
TEST_F(HeroTest, BeginsPlayNamedAndStandingUntilTheCountdownEnds) {
    Hero& Player = Build(PlayerSlot);
    Hero& Bot = Build(BotSlot, OffScreen);
    Begin(Player, PlayerSlot, {"SHADE", 12, 2});
    Begin(Bot, BotSlot, {"SHADE", 3});

    EXPECT_EQ(Player.ID, 0);
    EXPECT_EQ(Player.HeroName, "YOU");
    EXPECT_EQ(Player.PowerLvl, 12);
    EXPECT_EQ(Bot.ID, 2);
    EXPECT_THAT(RandomNames::Names, testing::Contains(Bot.HeroName));
    EXPECT_FALSE(Player.HeroUI->GetObject().IsActiveSelf());

    Dress(Player);
    EXPECT_EQ(Player.MoveComp->Speed, 0);
    Player.OnHelperOff();
    EXPECT_FLOAT_EQ(Player.MoveComp->Speed, 5 * 1.25f);
    EXPECT_TRUE(Player.HeroUI->GetObject().IsActiveSelf());
}

TEST_F(HeroTest, PowerSetsLevelSizeAndSpeedWithOneEventPerChange) {
    Hero& Bot = Spawn(BotSlot, 1);
    std::vector<int> Totals;
    int GrowEvents = 0;
    // Subscribed after the spawn, so the hero's starting power is not counted.
    Bot.Hero_OnAddPowerEvent.Add([&](int Total) { Totals.push_back(Total); });
    Bot.Hero_OnGrowLevelUpEvent.Add([&](Hero&) { ++GrowEvents; });

    struct Case {
        int Amount;
        bool bRaw;
        int Power, Level, GrowEvents, NextThreshold;
    };
    // The rows build on each other, starting from power 1. A gain that is not raw counts one and a
    // half times with the fraction dropped: 3 adds 4 and 30 adds 45. Going from 10 to 55 skips a
    // level and 55 to 24 falls by two, yet each raises one grow event. The last row saturates at
    // INT_MAX instead of wrapping round.
    for (const Case& c : std::initializer_list<Case>{{3, false, 5, 0, 0, 10},
                                                     {3, true, 8, 0, 0, 10},
                                                     {2, true, 10, 1, 1, 25},
                                                     {30, false, 55, 3, 1, 100},
                                                     {-31, true, 24, 1, 1, 25},
                                                     {1, true, 25, 2, 1, 50},
                                                     {INT_MAX, true, INT_MAX, 4, 1, 999'999'999}}) {
        SCOPED_TRACE(c.Power);
        Bot.AddPower(c.Amount, c.bRaw);
        EXPECT_EQ(Bot.PowerLvl, c.Power);
        // The exchange empties the record, so each row sees its own events alone.
        EXPECT_THAT(std::exchange(Totals, {}), ElementsAre(c.Power));
        EXPECT_EQ(std::exchange(GrowEvents, 0), c.GrowEvents);
        EXPECT_EQ(Bot.GetAttackPower(), c.Level + 1);
        EXPECT_EQ(Bot.GrowLevels->CurrentInterval.MaxAmount, c.NextThreshold);
        EXPECT_FLOAT_EQ(Bot.Scale, 1 + 0.5f * c.Level);
        EXPECT_FLOAT_EQ(Bot.Collider2D->GetRadius(), 0.4f * Bot.Scale);
        EXPECT_FLOAT_EQ(Bot.MoveComp->Speed, 4.f + c.Level);
    }
}

// Power 15 is level 1 with size 1.5, and after 0.2 seconds the punch still overshoots it. Doubling
// then starts a second punch, which has to end at size 2 for power 30, not at a size remembered by
// the first.
TEST_F(HeroTest, OverlappingPunchesSettleOnTheLatestSize) {
    Hero& Bot = Spawn(BotSlot, 15);
    Advance(0.2);
    EXPECT_GT(Bot.Scalable->GetLocalScale().x, 1.5f);
    Bot.DoubleSize();
    Advance(1);
    EXPECT_EQ(Bot.PowerLvl, 30);
    EXPECT_THAT(Bot.Scalable->GetLocalScale(), IsNear(Vec3(2)));
}

TEST_F(HeroTest, WithoutConfigurationItFallsBackAndStaysBelowTheFirstLevel) {
    // Has to come before the spawn, so that the hero begins play with no configuration to read.
    Configs::Destroy(true);
    Hero& Bot = SpawnDressed(BotSlot, 5);
    Bot.AddPower(50, false);
    EXPECT_EQ(Bot.PowerLvl, 6);
    // Attack power is the level plus one, so 0 means a level of -1.
    EXPECT_EQ(Bot.GetAttackPower(), 0);
    EXPECT_EQ(Bot.Scale, 1);
    EXPECT_EQ(Bot.MoveComp->Speed, 1);
}

TEST_F(HeroTest, SpeedIsClampedKeepsItsBoostAndReachesTheAgent) {
    Hero& Bot = Spawn(BotSlot, 10);
    Object& Guide = Object::Create("Agent");
    const NavAgent& Path = Guide.AddComponent<NavAgent>();
    Bot.AIAgent = &Guide.AddComponent<AIAgent>();

    struct Case {
        float Factor, Speed;
    };
    // The base speed at level 1 is 4 * 1.25 = 5. Factor 2 gives 10, and factors of 0 and below
    // leave that boost standing. Factor 3 would give 15 but is held at 12, and 0.1 would give 0.5
    // but is raised to 4.
    for (const Case& c : std::initializer_list<Case>{{2, 10}, {0, 10}, {-1, 10}, {3, 12}, {0.1f, 4}, {1.5f, 7.5f}}) {
        SCOPED_TRACE(c.Factor);
        Bot.ApplyNewSpeed(c.Factor);
        EXPECT_FLOAT_EQ(Bot.MoveComp->Speed, c.Speed);
        EXPECT_FLOAT_EQ(Path.MaxSpeed, c.Speed);
    }
    // Power 25 is level 2, and the last boost of 1.5 still applies: 4 * 1.5 * 1.5 = 9.
    Bot.AddPower(15, true);
    EXPECT_FLOAT_EQ(Path.MaxSpeed, 9);

    Guide.GetTransform().SetPosition({3, 4, 0});
    Bot.MoveComp->Move({1, 0});
    Step();
    // The hero ends at the agent's place, whatever its own travel was.
    EXPECT_THAT(PositionOf(Bot), IsNear({3, 4, 0}));
}

// The winner gains half the loser's power, fraction dropped: 11 + 5 = 16, 8 + 3 = 11 and 2 + 0 =
// 2. Each pair meets twice, with either side moved onto the other, because the outcome must not
// depend on who arrives.
TEST_F(HeroTest, TheStrongerWinsHalfWhicheverSideIsAskedFirst) {
    struct FSide {
        int Slot, Power, PowerAfter;
    };
    struct Case {
        FSide Winner, Loser;
        bool bKilledByPlayer;
    };
    for (const Case& c : std::initializer_list<Case>{{{PlayerSlot, 11, 16}, {BotSlot, 10, 10}, true},
                                                     {{BotSlot, 8, 11}, {PlayerSlot, 7, 7}, false},
                                                     {{BotSlot, 2, 2}, {BotSlot + 1, 1, 1}, false}}) {
        for (const bool bWinnerComes : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.Winner.Power << " comes: " << bWinnerComes);
            Hero& Winner = Spawn(c.Winner.Slot, c.Winner.Power, {-10, 0, 0});
            Hero& Loser = Spawn(c.Loser.Slot, c.Loser.Power, {10, 0, 0});
            std::vector<bool> Deaths;
            Loser.Hero_OnHeroDead.Add([&](Hero&, bool bByPlayer) { Deaths.push_back(bByPlayer); });
            // The simulated device outlives a round, so taps are compared with the count before
            // the fight.
            const std::size_t TapsBefore = Platform::SimulatedHaptics::Get().GetTaps().size();
            Advance(0.5);

            (bWinnerComes ? Winner : Loser).GetTransform().SetPosition(PositionOf(bWinnerComes ? Loser : Winner));
            Advance(0.5);
            EXPECT_THAT(Deaths, ElementsAre(c.bKilledByPlayer));
            EXPECT_TRUE(Winner.bAlive);
            EXPECT_FALSE(Loser.bAlive || Loser.Collider2D->IsEnabled());
            EXPECT_EQ(Winner.PowerLvl, c.Winner.PowerAfter);
            EXPECT_EQ(Loser.PowerLvl, c.Loser.PowerAfter);
            EXPECT_EQ(Platform::SimulatedHaptics::Get().GetTaps().size() - TapsBefore, c.bKilledByPlayer ? 1u : 0u);
            // Removes both heroes at once, so that they cannot meet the next pair.
            Object::DestroyImmediate(&Winner.GetObject());
            Object::DestroyImmediate(&Loser.GetObject());
        }
    }
}

// Both have radius 0.4 and stand 0.5 apart, so they overlap from the start.
TEST_F(HeroTest, EqualHeroesOnlyPushAgainstEachOther) {
    const Hero& First = SpawnDressed(BotSlot, 7);
    const Hero& Second = SpawnDressed(BotSlot + 1, 7, {0.5f, 0, 0});
    Step(5);
    for (const Hero* Each : {&First, &Second}) {
        EXPECT_TRUE(Each->bAlive);
        EXPECT_EQ(Each->PowerLvl, 7);
        EXPECT_TRUE(Each->HeroAnimator->bCrushing);
    }
}

// The middle hero is 0.6 from each neighbour and touches both, while the neighbours are 1.2 apart
// and do not touch. One payment of 2 / 2 makes 8 + 8 + 1 = 17; paying both would make 18.
TEST_F(HeroTest, AHeroCaughtBetweenTwoPaysOnlyOne) {
    const Hero& Left = Spawn(BotSlot, 8, {-0.6f, 0, 0});
    const Hero& Right = Spawn(BotSlot + 1, 8, {0.6f, 0, 0});
    Spawn(BotSlot + 2, 2);
    Step(5);
    EXPECT_EQ(Left.PowerLvl + Right.PowerLvl, 17);
}

TEST_F(HeroTest, ADeathShowsAnEffectOfItsSizeAndIsHeardOnlyOnScreen) {
    // Power 25 is level 2, so the effect is expected at scale 2.
    Spawn(BotSlot, 25, OffScreen).HandleDeath(false);
    EXPECT_EQ(CountSounds("Fireworks"), 0);
    const auto Shown = Larkspur::TheObjectPool::GetTransform()->GetComponentsInChildren<Transform>();
    EXPECT_THAT(Shown, testing::Contains(testing::AllOf(testing::Property(&Transform::GetPosition, IsNear(OffScreen)),
                                                        testing::Property(&Transform::GetScale, IsNear(Vec3(2))))));

    Larkspur::TheObjectPool::Destroy(true);
    Spawn(BotSlot).HandleDeath(false);
    EXPECT_EQ(CountSounds("Fireworks"), 1);
}

TEST(RandomNames, AreDistinctAndFitThePlate) {
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set(RandomNames::Names.begin(), RandomNames::Names.end()).size(), RandomNames::Names.size());
    EXPECT_THAT(RandomNames::Names, testing::Each(testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(22)))));
}

}  // namespace
}  // namespace Gorvane
