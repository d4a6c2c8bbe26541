/*
 * Starts and steers the whole game for a test: it stores a profile, loads the loading scene, waits
 * for a state, taps controls and reads back saves and reports. Boot leads to the lobby and
 * StartMatch from there into a match, while StartQuietMatch does both and clears the field. All
 * waiting goes through WaitFor, which throws when its time runs out.
 */
#include "tests/support/GameFixture.h"

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Finger.h"
#include "foundation/core/Constants.h"
#include "foundation/persistence/Persistence.h"
#include "match/boosts/BoostsFactory.h"
#include "platform/analytics/SimulatedEventReporter.h"
#include "services/ads/AdsManager.h"
#include "services/rateus/RateUsController.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/combat/UIPreCombatHelper.h"

#include <fmt/ranges.h>

#include <stdexcept>

namespace Gorvane {

using namespace Engine;
using namespace Larkspur;

GameFixture::GameFixture(FRuntimeOptions Options) : Harness(std::move(Options)) {
    // Has to precede the first scene load; Relaunch repeats it after its restart.
    Content::Register();
}

void GameFixture::TearDown() {
    // A logged error fails the test even when its own checks pass. A test that provokes errors
    // must clear the log before it ends.
    EXPECT_EQ(GetErrors(), std::vector<std::string>());
}

FUser GameFixture::ProfileAfterGames(int GamesPlayed) {
    FUser Played = FUser::New();
    Played.GamesPlayed = GamesPlayed;
    return Played;
}

void GameFixture::StoreProfile(const FUser& Profile, int Gold, int Rating) {
    FInventory Stored;
    Stored.AllItems.Add({{Constants::Inv::ResType, Constants::Inv::Soft, Gold},
                         {Constants::Inv::ResType, Constants::Inv::Rating, Rating}},
                        true);
    Stored.Save();
    Persistence::SaveEncrypted(User::PlayerPrefsKey, Profile);
    // With the rating offer already answered, its popup can't get in the way in the lobby.
    Persistence::SaveEncrypted(RateUsController::RateUsResultSaveKey, RateUsController::AnsweredYes);
}

int GameFixture::SavedGold() {
    const std::unique_ptr<FInventory> Stored = FInventory::Load();
    // Reads the stored inventory and not the running one, so unsaved gold doesn't show. Without a
    // save the result is 0.
    return Stored ? Stored->GetSoftAmount() : 0;
}

void GameFixture::Boot(EGameMode Mode) {
    // The mode is stored before the launch so that the new run finds it.
    Prefs::SetInt(GameInstance::SelectedGameModeKey, static_cast<int>(Mode));
    Launch();
    WaitForLobby();
}

void GameFixture::Boot(EGameMode Mode, const FUser& Profile, int Gold, int Rating) {
    StoreProfile(Profile, Gold, Rating);
    Boot(Mode);
}

void GameFixture::Launch() {
    SceneManager::LoadScene(GameInstance::LoadingSceneName);
}

void GameFixture::Relaunch(double SecondsAway) {
    Restart();
    // The time away passes between the two runs, while no game is active. The caller has to wait
    // for the lobby itself.
    Clock::Advance(SecondsAway);
    Content::Register();
    Launch();
}

void GameFixture::WaitForLobby() {
    // The flag is tested first, so Game() is used only once the lobby state is reached. The loader
    // must be gone as well, or it could still cover the buttons.
    WaitFor("the lobby", [] { return GameInstance::bLobbyState && !Game().Loader->IsActiveAndEnabled(); });
}

void GameFixture::WaitForAds() {
    WaitFor("the ads to load", [] { return Brenvik::AdsManager::HasLoadedAd(Brenvik::EAdType::REWARDED); });
}

void GameFixture::WaitFor(std::string_view What, const std::function<bool()>& Done, double LimitSeconds) {
    if (!RunUntil(Done, LimitSeconds)) {
        // An exception ends the whole test, whereas a failed ASSERT would only leave this helper
        // and let the test run on in the wrong state.
        throw std::runtime_error(fmt::format("Waited in vain for {}. Errors: {}", What, GetErrors()));
    }
}

void GameFixture::Tap(std::string_view Name) {
    WaitFor(Name, [&] { return Finger::CanTap(Name); });
    Finger::Tap(Name);
}

void GameFixture::Tap(const Component& Control) {
    const Ref<const Component> Target = &Control;
    // The control may disappear during the wait. Target is therefore tested in each round, and if
    // it stays gone, WaitFor throws before the tap below touches the control.
    WaitFor(std::string(Control.GetName()), [&] { return Target && Finger::CanTap(*Target); });
    Finger::Tap(Control);
}

void GameFixture::StartMatch() {
    Tap("PlayButton");
    WaitForCountdown();
}

void GameFixture::WaitForCountdown() {
    WaitFor("the countdown to end", [] { return !Hud().UIPreCombatHelper->GetObject().IsActiveSelf(); });
}

void GameFixture::ClearTheField() {
    Match().HeroesParent->GetObject().SetActive(false);
    Match().AIParent->GetObject().SetActive(false);
    Match().BoostsFactory->GetObject().SetActive(false);
}

void GameFixture::StartQuietMatch(EGameMode Mode, const FUser& Profile) {
    Boot(Mode, Profile);
    StartMatch();
    ClearTheField();
}

void GameFixture::RunOutTheClock() {
    // Leaves one second on the clock: with 90 seconds left it adds 1 - 90 = -89.
    Match().AddExtraTime(1 - Match().GetGameTime(), false);
    // The popup is recognised by the stopped time alone, so another pause would end this wait too.
    WaitFor("the times-up popup", IsPaused);
}

bool GameFixture::IsPaused() {
    return Time::TimeScale() == 0;
}

std::vector<std::string> GameFixture::GetReports(std::string_view Name) {
    std::vector<std::string> Reports;
    for (const auto& Event : Platform::SimulatedEventReporter::Get().Events.GetEntries()) {
        if (Event.Name == Name) {
            Reports.push_back(Event.ParametersJson);
        }
    }
    return Reports;
}

std::vector<std::string> GameFixture::GetAdsStarted() {
    std::vector<std::string> Placements;
    for (const std::string& Report : GetReports("video_ads_started")) {
        Placements.push_back(ParseJson(Report)["placement"]);
    }
    // Drops the banner entries; the other placements keep their order and their repeats.
    std::erase(Placements, "banner");
    return Placements;
}

}  // namespace Gorvane
