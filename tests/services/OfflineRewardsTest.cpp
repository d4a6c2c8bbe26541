/*
 * Runs the whole game on simulated platform services and follows the gold earned by ads watched
 * without a connection. The first test takes the player's path: two ads offline, a refused claim,
 * then a claim once online. The second raises the claim event directly, so that it checks the
 * payment alone. Both start from a profile with 100 gold.
 */
#include "engine/ui/Finger.h"
#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "platform/offlineads/SimulatedOfflineAds.h"
#include "services/offline/UIClaimPlaygapOnlineRewardButton.h"
#include "tests/support/GameFixture.h"
#include "ui/framework/UIPopupMessage.h"

namespace Gorvane {
namespace {

using namespace Engine;
using namespace Platform;

struct OfflineRewardsTest : GameFixture {
    OfflineRewardsTest() { Boot(EGameMode::ARCADE, ProfileAfterGames(5), 100); }

    static UIClaimPlaygapOnlineRewardButton& ClaimButton() {
        // Inactive objects are searched too, because the last check reads the button after the
        // claim has switched it off.
        return *Object::FindFirstOfType<UIClaimPlaygapOnlineRewardButton>(EInactive::Include);
    }
};

TEST_F(OfflineRewardsTest, AdsWatchedOfflineAreClaimedAsGoldOnceOnline) {
    WaitForAds();
    EXPECT_FALSE(Finger::CanTap(ClaimButton()));
    SimulatedConnectivity::Get().SetOnline(false);
    for (int Ad = 0; Ad < 2; ++Ad) {
        EXPECT_TRUE(GameInstance::ShowRewardedWithSubstitution(
            &Game().GetObject(), [](bool) {}, "craft"));
        Advance(2);
    }
    // Both shows were accepted, yet the online mediation counted none: the offline service took
    // them over.
    EXPECT_EQ(SimulatedAdMediation::Get().Rewarded.Impressions, 0);
    Advance(3);
    EXPECT_EQ(ClaimButton().m_rewardsAmount->GetText(), "x2");

    Tap(ClaimButton());
    Advance(0.5);
    const auto* Toast = Object::FindFirstOfType<Larkspur::UIPopupMessage>();
    ASSERT_NE(Toast, nullptr);
    EXPECT_EQ(Toast->Description->GetText(), Larkspur::Locale::GetText("SID_NO_INTERNET"));
    EXPECT_EQ(Gold(), 100);

    SimulatedConnectivity::Get().SetOnline(true);
    Tap(ClaimButton());
    // A second tap must not pay again: two rewards at ten each take 100 gold to 120, not 140.
    Tap(ClaimButton());
    Advance(3);
    EXPECT_EQ(SavedGold(), 120);
    EXPECT_FALSE(ClaimButton().GetObject().IsActiveSelf());
}

TEST_F(OfflineRewardsTest, AClaimPaysTenGoldPerRewardAndAtLeastTen) {
    // No reward still pays the minimum of 10, one pays 10, and three pay 3 * 10 = 30.
    for (const auto& [Rewards, Paid] : {std::pair(0, 10), std::pair(1, 10), std::pair(3, 30)}) {
        const int Before = Gold();
        SimulatedOfflineAds::Get().OnUserClaimedRewards.Raise(std::vector<std::string>(Rewards));
        // Raising the event changes nothing yet; the gold arrives with the next step.
        EXPECT_EQ(Gold(), Before);
        Step();
        EXPECT_EQ(SavedGold(), Before + Paid);
    }
}

}  // namespace
}  // namespace Gorvane
