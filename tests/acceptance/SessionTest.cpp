/*
 * Runs whole game sessions through the Session class and checks what a single screen cannot show.
 * One test plays online and offline with verbose ad logging and searches the collected log for
 * configured keys. Another takes a config away and expects Launch to fail rather than wait. The
 * last plays many matches and compares the heap from one Arena lobby to the next.
 */
#include "app/runner/Session.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TempDirectory.h"
#include "services/ads/AdsManager.h"
#include "tests/support/SanitizerHeap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace Gorvane::App {
namespace {

using namespace Engine;

std::vector<std::string> CollectSecrets() {
    const std::pair<const char*, const char*> Settings[] = {
        {"config/Cipher.json", "KeySuffix"},
        {"config/OfflineAds.json", "Key"},
        {"resources/BrenvikCustomSettings.json", "appmetricaKey"},
        {"resources/BrenvikCustomSettings.json", "levelPlayKey"},
        {"resources/BrenvikCustomSettings.json", "APPSFLYER_SDK_KEY"},
        {"resources/BrenvikCustomSettings.json", "AF_ENCRKEY"},
        {"resources/BrenvikCustomSettings.json", "RewardedID"},
        {"resources/BrenvikCustomSettings.json", "InterstitialID"},
        {"resources/BrenvikCustomSettings.json", "BannerID"},
    };
    std::vector<std::string> Secrets{Prefs::GetString("MB280XGHJ")};
    for (const auto& [File, Member] : Settings) {
        // A missing file or member has to fail here, or the test would go on with fewer strings to
        // look for.
        Secrets.push_back(ConfigAssets::LoadFile<Json>(File).value().at(Member));
    }
    return Secrets;
}

TEST(Session, NoSecretReachesTheLog) {
    for (const bool bOffline : {false, true}) {
        std::string Logged;
        Session Game(
            {.AdAppetite = 1, .Device{.bOffline = bOffline, .AdFailureRate = 0.3f, .Campaign = "ICD_20_10_15"}});
        // Attached before the launch, so that the messages of the start are searched too.
        Game.EventLogged.Add([&](const FLogEntry& Entry) { Logged += Entry.ToString() + '\n'; });
        // Debug output is switched on from a scene-load handler, and thus again whenever a scene
        // has loaded.
        SceneManager::SceneLoaded().Add([](auto&&...) { Brenvik::AdsManager::Instance().m_debugLogsOn = true; });
        Game.Launch();
        Game.PlayMatch();
        Game.Leave();

        // Shows that the debug messages did reach the log; in a silent log the search below would
        // pass without proving anything.
        EXPECT_THAT(Logged, testing::HasSubstr("[Brenvik]"));
        for (const std::string& Secret : CollectSecrets()) {
            EXPECT_EQ(Logged.find(Secret), std::string::npos) << Secret;
        }
    }
}

TEST(Session, AGameThatNeverReachesItsLobbyIsReportedNotWaitedFor) {
    Session Game({});
    // Withdraws the file after the session is built but before the launch reads it.
    AssetFiles::Override("config/Configs.json", std::nullopt);
    EXPECT_THROW(Game.Launch(), std::runtime_error);
    // The exception is not enough: the reason must also be left among the errors of the session.
    EXPECT_FALSE(Game.GetErrors().empty());
}

// scripts/soak runs this with a thousand matches.
TEST(Session, MemoryStaysFlatFromTheTenthMatchOn) {
    if (!SanitizerHeapBytes()) {
        GTEST_SKIP() << "The heap is measured by the address sanitizer: run this in the dev build.";
    }
    constexpr int WarmUpMatches = 10;
    // Reused buffers still reach new high-water marks now and then.
    constexpr std::size_t Allowance = 64 * 1024;
    const char* Wanted = std::getenv("GORVANE_SOAK_MATCHES");
    const int Matches = Wanted ? std::atoi(Wanted) : 24;

    // Declared before the session and so destroyed after it, which keeps the folder in place until
    // the game has ended.
    const TempDirectory Folder;
    Session Game({.DataDirectory = Folder.GetPath(),
                  .Device{.AdFillRate = 0.9f, .AdFailureRate = 0.1f, .AdEarlyCloseRate = 0.1f}});
    Game.Launch();
    std::size_t Baseline = 0;
    std::size_t Peak = 0;
    for (int Number = 1; Number <= Matches; ++Number) {
        // Arena always has the same level, so its lobbies can be compared.
        if (Game.PlayMatch().Mode == EGameMode::ARENA && Number >= WarmUpMatches) {
            Peak = std::max(Peak, *SanitizerHeapBytes());
            // Zero means not yet set, so the first measured lobby fixes the baseline for good.
            // Peak only rises, and a leak of 8 KiB a match passes at first but breaks the 64 KiB
            // allowance once it has added up.
            Baseline = Baseline ? Baseline : Peak;
            ASSERT_LE(Peak, Baseline + Allowance) << "after match " << Number;
        }
    }
    EXPECT_THAT(Game.GetErrors(), testing::IsEmpty());
    std::printf("Heap in the lobby: %zu KiB after the warm-up, at most %zu KiB over %d matches\n", Baseline / 1024,
                Peak / 1024, Matches);
}

}  // namespace
}  // namespace Gorvane::App
