#pragma once

#include "engine/testing/Harness.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "platform/ads/SimulatedAdMediation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Gorvane {

// The real game, played as a player would. A step that does not come about throws, which fails the test with the
// errors logged so far. A test that ends with an error in the log fails too: check expected ones, then ClearLog.
//
// Script the simulated services and override assets before Boot.
class GameFixture : public testing::Test, public Engine::Harness {
public:
    explicit GameFixture(Engine::FRuntimeOptions Options = {});

    // A new profile with that many games behind it.
    static FUser ProfileAfterGames(int GamesPlayed);
    // Stores what an earlier run would have left. That player has already rated the game, so no prompt comes up.
    static void StoreProfile(const FUser& Profile, int Gold = 100, int Rating = 0);

    // From the "Loading" scene to the lobby.
    void Boot(EGameMode Mode = EGameMode::ARCADE);
    void Boot(EGameMode Mode, const FUser& Profile, int Gold = 100, int Rating = 0);
    // Only asks for the "Loading" scene; no frame passes.
    void Launch();
    // Ends the run without warning and launches the next one. No frame passes.
    void Relaunch(double SecondsAway = 0);
    // Until the lobby is set up and the loader has faded.
    void WaitForLobby();
    // Until a rewarded ad has loaded.
    void WaitForAds();
    void WaitFor(std::string_view What, const std::function<bool()>& Done, double LimitSeconds = 10);

    // Waits until the control, given by its object's name or one of its components, can be tapped, and taps it.
    void Tap(std::string_view Name);
    void Tap(const Engine::Component& Control);

    // Taps Play and sits through the countdown: the match clock has just started.
    void StartMatch();
    void WaitForCountdown();
    // Deactivates the bots and the pick-ups, so that nothing happens but what the test does.
    void ClearTheField();
    // Boots, starts the match and clears the field.
    void StartQuietMatch(EGameMode Mode = EGameMode::ARCADE, const FUser& Profile = FUser::New());
    // Shortens the clock and waits for the times-up popup to pause the game.
    void RunOutTheClock();

    static GameInstance& Game() { return *GameInstance::Find(); }
    static GameMode& Match() { return *GameMode::Find(); }
    static Hero& Player() { return *Match().GetPlayerHero(); }
    static UILobby& Lobby() { return *Game().UILobby; }
    static UICombat& Hud() { return *Match().CombatUI; }
    static FUser& Profile() { return Game().User->Data; }
    static FInventory& Inventory() { return *Game().User->Inv; }
    static int Gold() { return Inventory().GetSoftAmount(); }
    static Platform::SimulatedAdMediation& Ads() { return Platform::SimulatedAdMediation::Get(); }
    static bool IsPaused();
    // What a new run would read.
    static FUser SavedProfile() { return User::LoadFUser().value(); }
    static int SavedGold();

    // The parameters, as JSON, of each report of an analytics event.
    static std::vector<std::string> GetReports(std::string_view Name);
    // The placements of the ad manager's full-screen ads so far.
    static std::vector<std::string> GetAdsStarted();

protected:
    void TearDown() override;
};

}  // namespace Gorvane
