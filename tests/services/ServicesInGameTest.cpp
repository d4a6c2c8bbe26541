/*
 * Checks the consent, rating and reminder services inside the complete game, where they meet the
 * loading scene, the lobby and the move to the background. Simulations and saved data are set
 * before the launch that should read them.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Finger.h"
#include "foundation/locale/Locale.h"
#include "platform/consent/SimulatedConsentService.h"
#include "platform/notifications/SimulatedLocalNotifications.h"
#include "services/rateus/RateUsCTR_VORKA.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using namespace Platform;

using ServicesInGameTest = GameFixture;

TEST_F(ServicesInGameTest, TheLoadingSceneWaitsUntilTheTermsAreAccepted) {
    // Without a consent form, the terms are what is left to hold up the loading scene.
    SimulatedConsentService::Get().bConsentRequired = false;
    Launch();
    Advance(30, 0.1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Loading");
    Tap("AcceptTermsButton");
    WaitForLobby();
}

TEST_F(ServicesInGameTest, TheLobbyAsksForARatingOnceAHeroIsUnlocked) {
    // Boots without a given profile, because StoreProfile would also store a yes to the rating
    // offer and so suppress it.
    Boot();
    EXPECT_FALSE(Finger::CanTap("RateUsNoButton"));
    Profile().OpenedSkinIdx = 1;
    // The unlock must be saved, since the relaunch starts from stored data.
    GameInstance::Save();

    Relaunch();
    WaitForLobby();
    Tap("RateUsNoButton");
    EXPECT_EQ(Game().RateUsController->GetRateUsResult(), -1);
    // Tapping play waits until the button can be tapped, so this also proves that the popup no
    // longer covers it.
    StartMatch();
}

TEST_F(ServicesInGameTest, LeavingTheGameSchedulesLocalisedReminders) {
    Boot();
    GetRuntime().EnterBackground();
    const auto& Scheduled = SimulatedLocalNotifications::Get().Scheduled;
    ASSERT_THAT(Scheduled, testing::SizeIs(5));
    EXPECT_EQ(Scheduled.at(4).Notification.Title, Larkspur::Locale::GetText("SID_NOTIF_DAY7_T"));
    for (const auto& [Id, Sent] : Scheduled) {
        EXPECT_EQ(Sent.ChannelId, "gorvanewicket");
        EXPECT_THAT(Sent.Notification.Title + Sent.Notification.Text, testing::Not(testing::HasSubstr("SID_"))) << Id;
    }
}

}  // namespace
}  // namespace Gorvane
