#pragma once

#include "foundation/core/AManager.h"
#include "services/ads/AdInfo.h"

#include <string>
#include <vector>

namespace Platform {
class IOfflineAds;
}

namespace Gorvane {

// Shows the offline-ads service's ads while the device has no connection, and pays the rewards they collected
// when the player claims them online.
class PlayGapHelper final : public Larkspur::AManager<PlayGapHelper> {
public:
    static constexpr int GoldPerReward = 10;

    bool RewardWindowActive = false;

    // False while the device is online. Otherwise true, and the callback runs once with the outcome, even when
    // its asker is gone by then. A request made before the last one has been answered fails at once.
    bool ShowReward(Brenvik::AdCallback Callback);
    bool ShowInter(Brenvik::AdCallback Callback);
    // False when asked to show the banner while online.
    bool ToggleBanner(bool bOn);
    void ClaimOnlineReward();
    static int CountUnclaimedRewards();

    // Pays for RewardAmount rewards after the delay, also when the helper is gone by then.
    static Engine::Task<> AddOnlineRewardTask(float DelaySeconds, int RewardAmount);
    static void AnalyticsEvent(const std::string& Name);

    void ToggleSubsToPlaygapEvents(bool bOn);
    void OnNetworkChanged(bool bOnline) { m_online = bOnline; }

protected:
    void Init() override;

private:
    bool ShowIfOffline(void (Platform::IOfflineAds::*Show)(), Brenvik::AdCallback Callback);

    void OnShowImpression(const std::string& ImpressionId);
    void OnShowCompleted();
    void OnShowFailed(const std::string& Error);
    void OnUserClaimedRewards(const std::vector<std::string>& RewardIds);

    // The game has nothing to do on these reports.
    void OnInitializationComplete(const std::string& /*Error*/) {}
    void OnShowPlaybackEvent(const std::string& /*Period*/) {}
    void OnRewardScreenShown() {}
    void OnRewardScreenClosed() {}
    void OnUserEarnedReward(const std::string& /*RewardId*/) {}

    void AnswerAsker(bool bSuccess);

    // Online until the service first reports otherwise.
    bool m_online = true;
    Brenvik::AdCallback m_adResultCallback;
    std::vector<Engine::ScopedConnection> m_Subscriptions;
};

}  // namespace Gorvane
