/*
 * Generates the bots of a match and checks their number, IDs and places, and what remains when a
 * template or the spawn points are missing. Changes to templates and spawn points come before the
 * match starts, because the bots are created during the start. bInitialized becomes true even if
 * no bot could be made, so a match that waits for it can go on. The last test leaves the bots
 * alone for a minute and gathers what they did.
 */
#include "match/ai/EnemiesGenerator.h"

#include "engine/assets/AssetLoader.h"
#include "match/ai/AIController.h"
#include "match/arena/Environment.h"
#include "match/config/GMConfigSO.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

#include <set>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

struct EnemiesGeneratorTest : GameFixture {
    void SetUp() override { Boot(EGameMode::ARCADE, ProfileAfterGames(5)); }

    static const EnemiesGenerator& Generator() { return *Match().GetComponent<EnemiesGenerator>(); }

    // In a row, ten units apart from x = 0.
    static void UseSpawnPoints(int Count) {
        // The new parent replaces the arena's own spawn points, so this must run before the match
        // starts. A count of 0 leaves a parent without children.
        Transform& Parent = Object::Create("Spawn points").GetTransform();
        for (int Index = 0; Index < Count; ++Index) {
            Object::Create("Point", &Parent).GetTransform().SetPosition({10 * Index, 0, 0});
        }
        Match().Environment->SpawnPointsParent = &Parent;
    }
};

TEST_F(EnemiesGeneratorTest, BotsTakeTheSpawnPointsInTurnAndCountFromTwo) {
    UseSpawnPoints(4);
    Match().BreakablesParent->GetObject().SetActive(false);
    Player().GetTransform().SetPosition({0, -20, 0});
    // StartGame is called directly and only the generation is awaited, so the bots are seen in
    // place but not yet started. With the props off and the player away from the row, nothing
    // changes their power of 1.
    ASSERT_TRUE(Game().StartGame(false));
    WaitFor("the bots", [] { return Generator().bInitialized; });

    const auto& Bots = Generator().EnemiesList;
    ASSERT_EQ(std::ssize(Bots), Match().Config->HeroesCount - 1);
    // The first point is not fixed, so it is worked out from the first bot: x = 30 means point 3.
    // The following bots must then stand at points 0, 1 and 2, as the index wraps at 4.
    const int FirstPoint = RoundToInt(Bots[0]->GetTransform().GetPosition().x / 10);
    for (int Index = 0; Index < std::ssize(Bots); ++Index) {
        SCOPED_TRACE(Index);
        const AIController& Bot = *Bots[Index];
        // IDs begin at 2 because the player is one of the HeroesCount heroes, which is also why
        // there is one bot fewer.
        EXPECT_EQ(Bot.Hero->ID, Index + 2);
        EXPECT_EQ(Bot.Hero->PowerLvl, 1);
        EXPECT_EQ(Bot.BB.AttackDesirePercent, 0.9f);
        EXPECT_FALSE(Bot.bActive);
        EXPECT_THAT(Bot.GetTransform().GetPosition(), IsNear({10 * ((FirstPoint + Index) % 4), 0, 0}));
    }
}

TEST_F(EnemiesGeneratorTest, AMatchForOneHeroHasNoBots) {
    auto& Alone = Object::Create("Generator").AddComponent<EnemiesGenerator>();
    // One hero leaves 1 - 1 = 0 bots to create, so the routine has to finish within this call; no
    // frame is run before the checks.
    Alone.StartRoutine(Alone.Generate(std::make_shared<GMConfigSO>(GMConfigSO{.HeroesCount = 1}), nullptr, nullptr,
                                      Match().CombatUI, EGameMode::ARCADE));
    EXPECT_TRUE(Alone.bInitialized);
    EXPECT_THAT(Alone.EnemiesList, IsEmpty());
}

TEST_F(EnemiesGeneratorTest, AMissingHeroTemplateLeavesAMatchWithoutBots) {
    AssetLoader::UnregisterTemplate(EnemiesGenerator::EnemyAddress);
    StartMatch();
    EXPECT_TRUE(Generator().bInitialized);
    EXPECT_THAT(Generator().EnemiesList, IsEmpty());
    // Each leaves the number of errors open and only demands that they name the template.
    EXPECT_THAT(GetErrors(), Each(HasSubstr("BP_Enemy")));
    ClearLog();
}

TEST_F(EnemiesGeneratorTest, AnArenaWithoutSpawnPointsLeavesAMatchWithoutBots) {
    UseSpawnPoints(0);
    StartMatch();
    EXPECT_TRUE(Generator().bInitialized);
    EXPECT_THAT(Generator().EnemiesList, IsEmpty());
    // Unlike a missing template, this must be reported exactly once, not once for every bot.
    EXPECT_THAT(GetErrors(), testing::ElementsAre(HasSubstr("no spawn points")));
    ClearLog();
}

TEST_F(EnemiesGeneratorTest, BotsWithoutAnAgentAreListedButNeverStart) {
    AssetLoader::UnregisterTemplate(EnemiesGenerator::AgentAddress);
    StartMatch();
    Hero& Killed = *Generator().EnemiesList.at(0)->Hero;
    Killed.HandleDeath(true);
    // Longer than the three seconds after which a bot with an agent would revive.
    Advance(4);
    EXPECT_FALSE(Killed.bAlive);
    for (const AIController* Bot : Generator().EnemiesList) {
        EXPECT_FALSE(Bot->bActive);
    }

    Match().GameOverOnTimeOut();
    // The final ranking lists every hero, including the one that is dead and the bots that never
    // started.
    EXPECT_EQ(std::ssize(Match().CombatReward->WinStatsList), Match().Config->HeroesCount);
    EXPECT_THAT(GetErrors(), Each(HasSubstr("BP_AIAgent")));
    ClearLog();
}

TEST_F(EnemiesGeneratorTest, LeftToThemselvesTheBotsHuntFleeEatGrowAndRevive) {
    using enum AIController::EAIState;
    StartMatch();
    // Stops the match clock, so that the match does not run out during the minute below.
    Match().StopGameProcess();
    Player().HandleWin();

    std::set<AIController::EAIState> Decisions;
    std::set<int> Fallen;
    bool bRevived = false;
    int TopLevel = 0;
    for (int Second = 0; Second < 60; ++Second) {
        // One second of play in frames of 1/30 s, then one look at every bot. A dead bot waits
        // three seconds before it revives, so looking once a second is enough to notice each
        // death.
        Advance(1, 1.0 / 30);
        for (const AIController* Bot : Generator().EnemiesList) {
            Decisions.insert(Bot->CurrEAIState);
            TopLevel = std::max(TopLevel, Bot->Hero->GetGrowLevel());
            if (!Bot->Hero->bAlive) {
                Fallen.insert(Bot->Hero->ID);
            }
            // Counts only a bot that was seen dead on an earlier look and is alive now.
            bRevived |= Bot->Hero->bAlive && Fallen.contains(Bot->Hero->ID);
        }
    }
    EXPECT_THAT(Decisions, testing::IsSupersetOf({MOVE, EAT_CLOSEST, FLEE, ATTACK_HERO, GET_CLOSER_TO_HERO}));
    EXPECT_GE(TopLevel, 2);
    EXPECT_TRUE(bRevived);
}

}  // namespace
}  // namespace Gorvane
