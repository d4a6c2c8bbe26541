/*
 * Plays whole stretches of the game by tapping named buttons and waiting for screens: a first
 * launch, a fight with a revive, a timed match and a paid absence. Tests relaunch the game where a
 * value must have come from storage.
 */
#include "engine/ui/Text.h"
#include "match/ai/AIController.h"
#include "match/hero/Hero.h"
#include "platform/consent/SimulatedConsentService.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;

struct PlayerJourney : GameFixture {
    void WalkIntoAStrongerBot() {
        Hero& Bot = *Match().GetEnemies().front()->Hero;
        Bot.AddPower(Player().PowerLvl + 1000, true);
        WaitFor("the fight", [&] {
            // Repeated at each check, so the two stay together even if the bot moves.
            Player().GetTransform().SetPosition(Bot.GetTransform().GetPosition());
            return !Player().bAlive;
        });
    }

    void LeaveResults() {
        Tap("HeroNoThanksButton");
        WaitForLobby();
    }
};

TEST_F(PlayerJourney, TheTermsAreAcceptedOnceAndTheFirstLobbyHasTheStartingGold) {
    Platform::SimulatedConsentService::Get().bConsentRequired = false;
    Launch();
    Advance(5);
    // Five seconds pass and there is still no lobby, so it is the tap that lets the game go on.
    EXPECT_FALSE(GameInstance::bLobbyState);
    Tap("AcceptTermsButton");
    WaitForLobby();
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), "100");

    Relaunch();
    Platform::SimulatedConsentService::Get().bConsentRequired = false;
    WaitForLobby();
    EXPECT_EQ(Gold(), 100);
}

TEST_F(PlayerJourney, KilledRevivedAndKilledAgainThePlayerKeepsBothRewards) {
    Boot(EGameMode::ARCADE);
    StartMatch();
    WalkIntoAStrongerBot();
    const int FirstPower = Player().PowerLvl;
    Tap("ReviveButton");
    WaitFor("the revive", [] { return Player().bAlive; });
    EXPECT_GE(Player().PowerLvl, FirstPower + 97);

    WalkIntoAStrongerBot();
    const int LastPower = Player().PowerLvl;
    Tap("ReviveNoThanksButton");
    Tap("TripleGoldButton");
    Tap("TripledGoldContinueButton");
    LeaveResults();

    Relaunch();
    WaitForLobby();
    // The first death pays a seventh of its power once, the last one three times over. Powers of
    // 150 and 300 give 100 + 21 + 3 * 42 = 247; each division drops its remainder before the
    // tripling.
    EXPECT_EQ(Gold(), 100 + FirstPower / 7 + 3 * (LastPower / 7));
    EXPECT_EQ(Profile().BestScore_Arcade, LastPower);
}

TEST_F(PlayerJourney, AnAdBuysThirtySecondsAndDecliningTheNextEndsTheMatch) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    ClearTheField();
    RunOutTheClock();
    Tap("AddTimeButton");
    WaitFor("the match to go on", [] { return Time::TimeScale() == 1; });
    EXPECT_EQ(Match().GetGameTime(), 30);

    RunOutTheClock();
    Tap("TimesUpNoThanksButton");
    LeaveResults();
    EXPECT_EQ(Profile().GamesPlayed, 1);
}

TEST_F(PlayerJourney, AnUpgradeBoughtBeforeLeavingRaisesTheIncomeOfTheAbsence) {
    Boot();
    Tap("IncomeBoostButton");
    GetRuntime().EnterBackground();

    Relaunch(3 * 3600);
    WaitForLobby();
    Tap("CollectButton");
    // The upgrade takes 60 of the 100 starting gold. Three hours at income level 2, with 50 an
    // hour for each level, pay 300, so the label reads 340.
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), std::to_string(100 - 60 + 3 * 2 * 50));
}

}  // namespace
}  // namespace Gorvane
