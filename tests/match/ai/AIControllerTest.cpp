/*
 * Runs bots frame by frame in an Arcade match and checks what they decide, how they move, and how
 * they die and return. A test builds its scene from AddBot and AddProp under one stage object;
 * StartBot then lets the bot perceive it and triggers the first decision, which shows in
 * CurrEAIState, BB and the path agent. A decision holds for three seconds of game time, or 180
 * frames, and several tests are timed to end inside or just past that span. ResetStage clears the
 * scene between the cases of one test.
 */
#include "match/ai/AIController.h"

#include "content/props/Props.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "match/ai/AIPerception.h"
#include "match/ai/EnemiesGenerator.h"
#include "match/ai/states/AIStateBase.h"
#include "match/arena/Breakable.h"
#include "match/arena/Environment.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using EAIState = AIController::EAIState;

// An Arcade match without its clock, props and bots. The player stands out of sight of the origin.
class BotTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(EGameMode::ARCADE);
        StartMatch();
        ClearTheField();
        Match().StopGameProcess();
        Match().BreakablesParent->GetObject().SetActive(false);
        ResetStage();
    }

    // Removes what the test has added.
    void ResetStage() {
        // SetUp makes the first call while m_Stage is still empty. Later calls take the
        // generators, bots and props of the previous case down together with their stage.
        Object::DestroyImmediate(m_Stage);
        m_Stage = &Object::Create("Stage");
        Player().GetTransform().SetPosition({0, -30, 0});
    }

    // It stands still until it is started.
    AIController& AddBot(Vec2 Position, int Power) {
        Transform* Stage = &m_Stage->GetTransform();
        auto& Generator = Object::Create("Spawn point", Stage).AddComponent<EnemiesGenerator>();
        Generator.GetTransform().SetPosition({Position, 0});
        // CreateEnemy runs as a routine, so the bot is in EnemiesList only some time later and the
        // list has to be awaited before its first entry is read. The generator's own transform is
        // the spawn point, which is why it is positioned first.
        Generator.StartRoutine(Generator.CreateEnemy(1, Stage, Stage, EGameMode::ARCADE, &Generator.GetTransform()));
        WaitFor("the bot", [&] { return !Generator.EnemiesList.empty(); });
        AIController& Bot = *Generator.EnemiesList[0];
        SetPower(*Bot.Hero, Power);
        return Bot;
    }

    Breakable& AddProp(Vec2 Position, int HP) {
        Breakable& Prop = Content::PlaceProp(Content::EProp::Crate, Position, 0, &m_Stage->GetTransform());
        Prop.LifeTimer->InitialHP = HP;
        return Prop;
    }

    // Lets the bot take in its surroundings, starts it and runs the frame of its first decision.
    void StartBot(AIController& Bot, float AttackDesire = 0) {
        // The two frames fill the bot's perception before it has to decide. The desire is set
        // after them but before OnStartMoving, so that the first decision already uses it.
        Step(2);
        Bot.BB.AttackDesirePercent = AttackDesire;
        Bot.OnStartMoving();
        Step();
    }

    // AddPower takes a difference, not a level. Going from 60 to -INT_MAX would need -INT_MAX -
    // 60, which is below the range of int, hence the saturating subtraction.
    static void SetPower(Hero& Target, int Power) { Target.AddPower(SaturatingSubtract(Power, Target.PowerLvl), true); }
    static Vec3 PositionOf(const Component& Target) { return Target.GetTransform().GetPosition(); }

private:
    Ref<Object> m_Stage;
};

TEST_F(BotTest, TheFirstRuleThatAppliesDecides) {
    constexpr int None = 0;
    // The bot has a power of 20 and stands at the origin, the other hero at (5, 0) and the prop at (0, 4).
    struct FCase {
        const char* Name;
        float PlayerDistance;
        int OtherPower, PropHP;
        float AttackDesire;
        EAIState Decision;
        // Empty where no fixed point is expected; a MOVE is then checked by its distance of 15
        // alone.
        std::optional<Vec3> Destination;
    };
    // Rules in order of rank: a player too far away (the limit lies between 42.4 and 42.5),
    // another hero of different power, a breakable prop, plain moving. Attacking needs a weaker
    // hero and the desire for it, otherwise the bot flees to the opposite side, from (5, 0) to
    // (-5, 0). A prop must have less than twice the bot's power of 20, so 39 is eaten and 40 is
    // passed over.
    const FCase Cases[] = {
        {"a far player comes first", 42.5f, 5, 10, 1, EAIState::GET_CLOSER_TO_HERO, Vec3(-42.5f, 0, 0)},
        {"a weaker hero comes before a prop", 42.4f, 19, 10, 1, EAIState::ATTACK_HERO, Vec3(5, 0, 0)},
        {"a stronger hero", 30, 21, 10, 1, EAIState::FLEE, Vec3(-5, 0, 0)},
        {"a weaker hero, but no desire", 30, 5, 10, 0, EAIState::FLEE, Vec3(-5, 0, 0)},
        {"an equal is ignored", 30, 20, 39, 1, EAIState::EAT_CLOSEST},
        {"a prop of twice its power", 30, None, 40, 1, EAIState::MOVE},
        {"nothing in sight", 30, None, None, 1, EAIState::MOVE},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        ResetStage();
        Player().GetTransform().SetPosition({-Case.PlayerDistance, 0, 0});
        AIController& Bot = AddBot({0, 0}, 20);
        if (Case.OtherPower != None) {
            AddBot({5, 0}, Case.OtherPower);
        }
        if (Case.PropHP != None) {
            AddProp({0, 4}, Case.PropHP);
        }
        StartBot(Bot, Case.AttackDesire);
        // The decision falls in the last frame of StartBot; the destination is read one frame
        // later.
        Step();
        EXPECT_EQ(Bot.CurrEAIState, Case.Decision);
        if (Case.Destination) {
            EXPECT_THAT(Bot.GetPathAgent()->GetDestination().value(), IsNear(*Case.Destination));
        } else if (Case.Decision == EAIState::MOVE) {
            EXPECT_NEAR(glm::length(Bot.GetPathAgent()->GetDestination().value()), 15, 1e-3);
        }
    }
}

TEST_F(BotTest, RunsThroughTheNearestPropItCanBreakAndGrowsByIt) {
    AIController& Bot = AddBot({0, 0}, 5);
    // The closest prop is out of reach, since its 10 hit points are not less than twice the power
    // of 5. Of the two that can be broken, the one at distance 4 beats the one at distance 7.
    AddProp({-3, 0}, 10);
    AddProp({0, 7}, 1);
    const Breakable& Meal = AddProp({4, 0}, 1);
    StartBot(Bot);
    EXPECT_EQ(Bot.BB.TargetObj, &Meal.GetTransform());
    Step();
    // The destination lies 100 units beyond the prop on the line from the bot, 4 + 100 = 104, so
    // the bot does not stop in front of it.
    EXPECT_THAT(Bot.GetPathAgent()->GetDestination().value(), IsNear({104, 0, 0}, 0.01f));

    Advance(2.5);
    EXPECT_EQ(Bot.Hero->PowerLvl, 6);
    EXPECT_NE(Bot.Perception->GetNearestBreakable(5), &Meal.GetTransform()) << "a broken prop is out of sight";
}

TEST_F(BotTest, HuntsAMovingPreyDownAndLosesSightOfItsBody) {
    AIController& Hunter = AddBot({0, 0}, 20);
    AIController& Prey = AddBot({6, 0}, 9);
    StartBot(Hunter, 1);
    // The prey was never started and moves only here, after the decision. The hunter must
    // therefore follow the hero itself and not the place where it was first seen; 2.5 seconds
    // leave no time for a second decision.
    Prey.SetPosition({0, 6, 0});
    ASSERT_TRUE(RunUntil([&] { return !Prey.Hero->bAlive; }, 2.5));
    // A victim with a power of 9 brings 4, its half without the remainder: 20 + 4 = 24.
    EXPECT_EQ(Hunter.Hero->PowerLvl, 24);
    EXPECT_EQ(Hunter.Perception->GetNearestHero(), nullptr);
}

TEST_F(BotTest, SeesTheFirstOfEquallyNearThingsAndReportsAStrayExit) {
    AIPerception& Sight = *AddBot({0, 0}, 5).Perception;
    const Breakable& First = AddProp({0, 4}, 1);
    Step(2);
    // Both props are 4 units away, so only the order in which they came into sight can decide. The
    // frames between the two placements fix that order.
    const Breakable& Second = AddProp({4, 0}, 1);
    Step(2);
    EXPECT_EQ(Sight.GetNearestBreakable(5), &First.GetTransform());
    First.GetTransform().SetPosition({0, 30, 0});
    Step(2);
    EXPECT_THAT(Sight.ObjectsInSight[Sight.BreakableLayerIndex], testing::ElementsAre(&Second.GetTransform()));
    EXPECT_EQ(Sight.GetNearestPowerUp(), nullptr);

    Sight.RemoveItemInSight(Object::Create("Never seen"));
    EXPECT_THAT(GetErrors(), testing::ElementsAre("Something went wrong here! Object in sight! "));
    ClearLog();
}

TEST_F(BotTest, DecidesEveryThreeSecondsOfGameTimeAndNeverAttacksTwiceInARow) {
    AIController& Bot = AddBot({0, 0}, 20);
    AddBot({6, 0}, 9);
    StartBot(Bot, 1);
    // A bot that cannot move never reaches its prey, so the attack is ended by the timer and not
    // by a kill.
    Bot.GetPathAgent()->MaxSpeed = 0;
    // Five seconds pass with game time halted. If the decision timer ran on real time, the first
    // check in the loop would already find another state.
    Time::SetTimeScale(0);
    Advance(5);
    Time::SetTimeScale(1);
    // The prey stays in sight and the desire stays at 1, yet a MOVE has to come between two
    // attacks. Each state lasts through 179 frames and gives way in the 180th.
    for (const EAIState Held : {EAIState::ATTACK_HERO, EAIState::MOVE, EAIState::ATTACK_HERO}) {
        EXPECT_EQ(Bot.CurrEAIState, Held);
        Step(179);
        EXPECT_EQ(Bot.CurrEAIState, Held);
        Step();
    }
}

TEST_F(BotTest, MovesOnlyOnceStartedAndAtItsHerosCurrentSpeed) {
    AIController& Bot = AddBot({0, 0}, 1);
    Bot.BB.PreferedDirection = {40, 0};
    Advance(1);
    EXPECT_THAT(PositionOf(Bot), IsNear({0, 0, 0}));

    StartBot(Bot);
    const float BaseSpeed = Bot.MovementComp->Speed;
    // Both rounds together take a little over two seconds, so they fall within one decision and
    // the direction does not change between them.
    for (const float Boost : {1.f, 1.5f}) {
        Bot.Hero->ApplyNewSpeed(Boost);
        Step(2);
        const Vec3 From = PositionOf(Bot);
        Advance(1);
        EXPECT_THAT(PositionOf(Bot) - From, IsNear({BaseSpeed * Boost, 0, 0}, 0.01f));
    }

    Bot.EndPlay();
    Step(2);
    const Vec3 StoppedAt = PositionOf(Bot);
    // Four seconds reach past the next decision, which would set the bot moving again if EndPlay
    // had left the timer running.
    Advance(4);
    EXPECT_EQ(PositionOf(Bot), StoppedAt);
}

TEST_F(BotTest, ComesBackAtASpawnPointThreeSecondsAfterDyingNoStrongerThanThePlayer) {
    struct FCase {
        int PlayerPower, MinPower, MaxPower;
    };
    // Up to a player power of 10 the bot returns with exactly that power; above it, with at least
    // 10 and less than the player, so 60 allows 10 to 59. The last case checks that an extremely
    // low player power keeps the bot at 0 or less.
    for (const FCase& Case : {FCase{4, 4, 4}, FCase{10, 10, 10}, FCase{60, 10, 59}, FCase{-INT_MAX, -INT_MAX, 0}}) {
        SCOPED_TRACE(Case.PlayerPower);
        ResetStage();
        SetPower(Player(), Case.PlayerPower);
        // A power of 500 is far above every allowed range, so the bot cannot pass by keeping what
        // it had.
        AIController& Bot = AddBot({0, 0}, 500);
        StartBot(Bot);
        Bot.Hero->HandleDeath(false);
        Step(179);
        EXPECT_FALSE(Bot.Hero->bAlive);
        EXPECT_EQ(Bot.CurrState, nullptr);

        Step();
        ASSERT_TRUE(Bot.Hero->bAlive);
        EXPECT_THAT(Bot.Hero->PowerLvl, testing::AllOf(testing::Ge(Case.MinPower), testing::Le(Case.MaxPower)));
        EXPECT_THAT(Match().Environment->SpawnPointsParent->GetChildren(),
                    testing::Contains(testing::Property(&Transform::GetPosition, IsNear(PositionOf(Bot)))));
        const Vec3 RevivedAt = PositionOf(Bot);
        // Nobody calls OnStartMoving again: the revived bot has to set off by itself.
        Advance(0.5);
        EXPECT_GT(glm::distance(PositionOf(Bot), RevivedAt), 1);
    }
}

TEST_F(BotTest, StaysDeadInDestroyAndWhenDestroyedWhileWaiting) {
    // This bot is destroyed while its revival is pending. The Advance(4) below goes past the three
    // seconds, when a wait that was still alive would reach for the destroyed bot.
    AddBot({0, 0}, 5).Hero->HandleDeath(false);
    ResetStage();

    // AddBot still passes ARCADE to CreateEnemy, so it is the selected game mode that has to keep
    // the bot dead.
    GameInstance::SelectedGameMode = EGameMode::DESTROY;
    AIController& Bot = AddBot({0, 0}, 5);
    StartBot(Bot);
    Bot.Hero->HandleDeath(false);
    Advance(4);
    EXPECT_FALSE(Bot.Hero->bAlive);
}

TEST_F(BotTest, AStateRunsOnWhenChosenAgainUnlessItIsDone) {
    AIController& Bot = AddBot({0, 0}, 20);
    AIController& Prey = AddBot({6, 0}, 9);
    StartBot(Bot, 1);
    const AIStateBase& Attack = *Bot.CurrState;
    // With its prey gone the attack marks itself as done in the next frame. Choosing ATTACK_HERO
    // again then restarts the same state object, which clears bDone.
    Object::DestroyImmediate(&Prey.GetObject());
    Step();
    EXPECT_TRUE(Attack.bDone);
    EXPECT_THAT(Bot.Perception->ObjectsInSight[Bot.Perception->HeroLayerIndex], testing::IsEmpty());
    Bot.SwitchState(EAIState::ATTACK_HERO);
    EXPECT_FALSE(Attack.bDone);

    Bot.SwitchState(EAIState::NONE);
    EXPECT_FALSE(Attack.bActive);
    // The 2 is a marker set between the two switches. It survives because MOVE finds its state
    // already running after NONE.
    Bot.GetPathAgent()->StoppingDistance = 2;
    Bot.BB.TargetPos = {9, 9, 0};
    Bot.SwitchState(EAIState::MOVE);
    EXPECT_EQ(Bot.GetPathAgent()->StoppingDistance, 2) << "a restart would have reset it";

    // With the last state removed, FLEE has no state to run. The controller logs one error and
    // falls back to the first state in the list.
    Bot.AIStates.pop_back();
    Bot.SwitchState(EAIState::FLEE);
    EXPECT_EQ(Bot.CurrState, Bot.AIStates[0].get());
    EXPECT_THAT(GetErrors(), testing::ElementsAre("AI States: Not initialized yet"));
    ClearLog();
}

}  // namespace
}  // namespace Gorvane
