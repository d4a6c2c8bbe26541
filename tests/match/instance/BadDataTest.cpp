/*
 * Starts the game on missing or absurd data and checks that it stays playable. Each case
 * relaunches, puts its bad data in place and then plays through to the lobby again. The exception
 * is the main configuration, without which start-up has to stop before it touches the stored
 * profile.
 */
#include "engine/assets/AssetFiles.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"

#include <climits>

namespace Gorvane {
namespace {

using namespace Engine;

// Whatever is logged on the way, the player still gets through an Arcade match and back to the lobby.
struct BadDataTest : GameFixture {
    void PlayThrough() {
        WaitForLobby();
        StartMatch();
        Advance(4, 0.1);
        Match().DoubleSize();
        Player().HandleDeath(false);
        Match().RevivePlayerBigger();
        Player().HandleDeath(false);
        // The first death was revived; after the second, the offers to revive and to triple the
        // gold are turned down in the order in which they appear.
        for (const char* Button : {"ReviveNoThanksButton", "TripleGoldNoThanksButton"}) {
            Tap(Button);
        }
        Advance(4, 0.1);
        Game().LoadAnotherGameMode();
        WaitForLobby();
    }
};

TEST_F(BadDataTest, AMissingConfigAssetIsLoggedAndTheGameGoesOn) {
    for (const std::string Name : {"League", "PowerUp", "Heroes", "Boosts", "HeroGrow", "ModeArcade"}) {
        SCOPED_TRACE(Name);
        Relaunch();
        AssetFiles::Override("config/" + Name + ".json", std::nullopt);
        PlayThrough();
        EXPECT_GT(CountLogs(Name + ".json"), 0);
        ClearLog();
    }
}

TEST_F(BadDataTest, AProfileWithAbsurdNumbersStillPlays) {
    for (const int Number : {INT_MAX, INT_MIN, 0}) {
        SCOPED_TRACE(Number);
        // INT_MAX has no exact float: the cast gives 2147483648, one more than an int can hold.
        const auto Share = static_cast<float>(Number);
        Relaunch();
        StoreProfile({"YOU", {"NOBODY", Number, Number, Number}, Number, Number, Share, Number, Share, Number}, Number,
                     Number);
        PlayThrough();
        ClearLog();
    }
}

TEST_F(BadDataTest, WithoutAConfigurationStartUpStopsAndTheProfileIsUntouched) {
    // An empty array is valid JSON, so this is a file that parses but holds no settings.
    AssetFiles::Override("config/Configs.json", "[]");
    StoreProfile(ProfileAfterGames(7), 500);
    Launch();
    Advance(2);

    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Loading");
    EXPECT_EQ(CountLogs("Configs.json"), 1);
    EXPECT_EQ(SavedProfile(), ProfileAfterGames(7));
    EXPECT_EQ(SavedGold(), 500);
    ClearLog();
}

}  // namespace
}  // namespace Gorvane
