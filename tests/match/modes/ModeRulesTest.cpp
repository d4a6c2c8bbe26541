/*
 * Plays short matches under fixed mode settings and checks who wins, what the player is paid and
 * what is saved. The fixture's constructor replaces the mode configs first, so a later Boot reads
 * the fixed numbers. StartContest then sets up a known ranking for Arcade and Arena, while
 * StartDestroy builds an arena with a known number of props. The tests end a match by death, by
 * time-out or by breaking the last prop, and compare the reward in memory with the saved profile
 * and inventory.
 */
#include "content/props/Props.h"
#include "engine/assets/AssetFiles.h"
#include "engine/ui/Text.h"
#include "match/ai/AIController.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/modes/GMArcade.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Every mode lasts a minute, has four bots if any, no pick-ups, and pays 20 percent of a hero at most.
struct ModeRulesTest : GameFixture {
    ModeRulesTest() {
        for (const char* Path : {"config/ModeArcade.json", "config/ModeArena.json", "config/ModeDestroy.json"}) {
            AssetFiles::Override(Path,
                                 R"({"GameTime":60,"HeroesCount":5,"MaxHeroPercentForWin":20,"MaxBoostAmount":0})");
        }
    }

    // Index counts from 0 in the enemies list and is not the HeroID: in the Arcade ranking Bot(1)
    // appears with HeroID 3, and the player has 0.
    static Hero& Bot(int Index) { return *Match().GetEnemies()[Index]->Hero; }
    // AddPower takes a difference, so the current level is subtracted first; the result is exact
    // whatever level the hero started with.
    static void SetPower(Hero& Fighter, int Power) { Fighter.AddPower(Power - Fighter.PowerLvl, true); }
    // value() throws while there is no reward, so call this only after a game over that has set
    // one.
    static const FReward& Reward() { return Match().CombatReward.value(); }
    static int SavedRating() { return FInventory::Load()->GetRatingAmount(); }

    // The player, at power 100, is second of five.
    void StartContest(EGameMode Mode) {
        Boot(Mode, ProfileAfterGames(3), 0);
        StartMatch();
        int Index = 0;
        // The bots at index 0 and 3 tie on purpose, so that the ranking also shows how equal
        // powers are ordered. The saved gold starts at 0, which makes the later gold checks equal
        // to what the match paid.
        for (const int Power : {80, 120, 30, 80}) {
            SetPower(Bot(Index++), Power);
        }
        SetPower(Player(), 100);
        ClearTheField();
    }

    // Starts a Destroy match in an arena with only that many props, each one level deeper than the one before.
    std::vector<Ref<Breakable>> StartDestroy(int PropCount) {
        Boot(EGameMode::DESTROY);
        Transform* Parent = Match().BreakablesParent;
        // The loop walks a copy of the child list, because destroying a child changes the list it
        // would otherwise be iterating.
        for (const Transform* Child : std::vector(Parent->GetChildren())) {
            Object::DestroyImmediate(&Child->GetObject());
        }
        std::vector<Ref<Breakable>> Props;
        while (std::ssize(Props) < PropCount) {
            // The first crate hangs directly under BreakablesParent and the second under one
            // "Block", the third under two. A search that looked only at direct children would
            // miss all but the first.
            Props.push_back(&Content::PlaceProp(Content::EProp::Crate, {500, 500}, 0, Parent));
            Parent = &Object::Create("Block", Parent).GetTransform();
        }
        StartMatch();
        return Props;
    }

    // Breaking takes time after StartBreaking, so this runs the game until the prop has no hit
    // points left. A test may therefore check the score straight after the call.
    void Break(Breakable& Prop) {
        Prop.StartBreaking(Player(), {1, 0}, true);
        WaitFor("the prop to break", [&] { return Prop.LifeTimer->HPLeft <= 0; });
    }
};

TEST_F(ModeRulesTest, ArcadePaysGoldByPowerAndStarsByPlaceOnce) {
    StartContest(EGameMode::ARCADE);
    RunOutTheClock();
    // The clock has already ended the match here. Two more time-outs must neither pay again nor
    // change the ranking.
    Match().GameOverOnTimeOut();
    Match().GameOverOnTimeOut();

    std::vector<std::pair<int, int>> Ranking;
    for (const FWinStat& Row : Reward().WinStatsList) {
        Ranking.emplace_back(Row.HeroID, Row.HeroPowerLvl);
    }
    // Sorted by power, highest first; the two bots with 80 keep their ID order, 2 before 5.
    EXPECT_EQ(Ranking, (decltype(Ranking){{3, 120}, {0, 100}, {2, 80}, {5, 80}, {4, 30}}));
    EXPECT_EQ(Reward().WinStatsList[0].HeroUID, Bot(1).HeroName);
    EXPECT_EQ(Reward().WinStatsList[1].HeroUID, "YOU");
    EXPECT_EQ(Reward().PlayerHeroPercentage, 20);
    // Gold is the power divided by 7 and rounded down: 100 / 7 = 14. Second place is worth 12
    // rating.
    EXPECT_EQ(SavedGold(), 14);
    EXPECT_EQ(SavedRating(), 12);
    EXPECT_EQ(SavedProfile().BestScore_Arcade, 100);
    EXPECT_FALSE(Player().MoveComp->IsEnabled());
}

TEST_F(ModeRulesTest, ARevivedArcadeMatchPaysAgain) {
    StartContest(EGameMode::ARCADE);
    // Taking 30 of the 60 seconds away makes the death come at half time, so half of the 20
    // percent is paid: 10.
    Match().AddExtraTime(-30, false);
    Player().HandleDeath(false);
    EXPECT_EQ(Reward().PlayerHeroPercentage, 10);

    Match().RevivePlayerBigger();
    Player().HandleDeath(false);
    // The revived player has power 340, which adds 340 / 7 = 48 gold to the first 14. It also
    // beats the best bot's 120, so this time first place pays 15 rating on top of the 12.
    EXPECT_EQ(SavedGold(), 14 + 340 / 7);
    EXPECT_EQ(SavedRating(), 12 + 15);
    EXPECT_EQ(SavedProfile().BestScore_Arcade, 340);
}

TEST_F(ModeRulesTest, ArenaPaysOnlyHeroProgress) {
    StartContest(EGameMode::ARENA);
    // A quarter of the minute has passed at the death: 20 * 15 / 60 = 5 percent.
    Match().AddExtraTime(-15, false);
    Player().HandleDeath(false);

    EXPECT_EQ(Reward().PlayerHeroPercentage, 5);
    EXPECT_THAT(Reward().WinStatsList, IsEmpty());
    // The profile starts with no gold, so a zero sum shows that none of the three Arcade rewards
    // leaked into this mode.
    EXPECT_EQ(SavedGold() + SavedRating() + SavedProfile().BestScore_Arcade, 0);
    EXPECT_EQ(SavedProfile().BestScore_Arena, 100);
}

TEST_F(ModeRulesTest, OnlyThePlayersKillsAreCounted) {
    Boot(EGameMode::ARENA);
    StartMatch();
    // The argument tells whether the player made the kill. Two of the three deaths pass true,
    // hence the 2 on the counter.
    Bot(0).HandleDeath(true);
    Bot(1).HandleDeath(false);
    Bot(2).HandleDeath(true);
    EXPECT_THAT(Hud().KillsCountText->GetText(), EndsWith("2"));
}

TEST_F(ModeRulesTest, BotsStartWhenBothTheyAndTheCountdownAreReady) {
    // In long frames the countdown is over before the bots have loaded; in short ones it is the other way round.
    Boot(EGameMode::ARENA);
    for (const double Delta : {FrameTime, 1.0}) {
        Game().LoadAnotherGameMode();
        WaitForLobby();
        Tap("PlayButton");
        // The reference is taken anew in each round, because LoadAnotherGameMode has replaced the
        // match. A match of another type would make the cast throw.
        const auto& Arena = dynamic_cast<GMArcade&>(Match());
        ASSERT_TRUE(RunUntil([&] { return Arena.bTriggeredAIToStartMoving; }, 60, Delta));

        EXPECT_TRUE(Arena.bHelperIsOff);
        ASSERT_EQ(Arena.GetEnemies().size(), 4u);
        EXPECT_GT(Bot(3).MoveComp->Speed, 0);
    }
}

TEST_F(ModeRulesTest, BotsGrowBolderWithTheGamesPlayed) {
    Boot(EGameMode::ARENA);
    // The pairs sit on both sides of each step: 1 and 2 games for the change to 0.5, 4 and 5 for
    // the change to 0.9.
    for (const auto& [Games, Desire] : {std::pair{0, 0.f}, {1, 0}, {2, 0.5f}, {4, 0.5f}, {5, 0.9f}}) {
        Profile().GamesPlayed = Games;
        EXPECT_EQ(Match().GetAttackDesirePercent(), Desire) << Games;
    }
}

TEST_F(ModeRulesTest, DestroyIsWonWithTheLastProp) {
    const auto Props = StartDestroy(2);
    // The deeper prop goes first. One of two is 50 percent, and the match must still be running.
    Break(*Props[1]);
    EXPECT_EQ(Hud().DestroyedPercentageText->GetText(), "50%");
    EXPECT_TRUE(GameMode::bRunning);

    Break(*Props[0]);
    EXPECT_FALSE(GameMode::bRunning);
    EXPECT_EQ(Reward().PlayerHeroPercentage, 20);
    EXPECT_EQ(SavedProfile().BestScore_Destroy, 100);
}

TEST_F(ModeRulesTest, DestroyPaysByTheShareAtTimeOutAndNotForLaterBreaks) {
    const auto Props = StartDestroy(4);
    for (int Index = 0; Index < 3; ++Index) {
        Break(*Props[Index]);
    }
    // Three of four props are 75 percent, which pays 20 * 0.75 = 15. The fourth breaks after the
    // result is fixed and must not lift it to 20.
    Match().GameOverOnTimeOut();
    Break(*Props[3]);

    EXPECT_EQ(Reward().PlayerHeroPercentage, 15);
    EXPECT_EQ(SavedProfile().BestScore_Destroy, 75);
}

TEST_F(ModeRulesTest, ADestroyArenaWithoutPropsPaysNothing) {
    // With no props the share would be 0 / 0; it has to come out as 0 and not as an invalid
    // number.
    StartDestroy(0);
    Match().GameOverOnTimeOut();

    EXPECT_EQ(Reward().PlayerHeroPercentage, 0);
    EXPECT_EQ(SavedProfile().BestScore_Destroy, 0);
}

TEST_F(ModeRulesTest, AGameOverWithoutARewardIsReportedAndGoesOn) {
    StartDestroy(1);
    // HandleGameOver is called directly, without the step that fills in the reward. The error is
    // logged, but the results panel must still open so that the player is not stuck.
    Match().HandleGameOver(true);

    EXPECT_THAT(GetErrors(), ElementsAre("NULL REWARDS MUST NOT BE!"));
    ClearLog();
    WaitFor("the results", [] { return Hud().IsGameOverPanelActive(); });
}

}  // namespace
}  // namespace Gorvane
