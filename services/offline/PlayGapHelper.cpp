/*
 * Offers ads through the offline service while the network is away, and pays out its rewards once
 * the player is online. The show calls return false when online, telling the caller that the
 * request was not taken; otherwise the asker's callback waits in m_adResultCallback until the
 * service reports completion or failure. Init subscribes to the reports before it starts the
 * service. Claimed rewards take a separate path: ClaimOnlineReward starts the claim, and the
 * service's report of it adds the gold.
 */
#include "services/offline/PlayGapHelper.h"

#include "engine/assets/ConfigAssets.h"
#include "match/instance/GameInstance.h"
#include "match/profile/FInventory.h"
#include "match/profile/User.h"
#include "platform/consent/IConsentService.h"
#include "platform/offlineads/IOfflineAds.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/lobby/UILobby.h"

#include <algorithm>
#include <utility>

namespace Gorvane {

using namespace Engine;
using Platform::IOfflineAds;

namespace {

struct FOfflineAdsSettings {
    std::string Key;
};

ENGINE_DEFINE_JSON_CONFIG(FOfflineAdsSettings, Key)

// The service starts before the player is asked, and the answer can change, so it is told again before every ad.
void PassOnConsent() {
    // What is passed is the absence of a refusal, so the service is told true whenever
    // HasUserRefused is false.
    IOfflineAds::Get().SetHasUserConsent(!Platform::IConsentService::Get().HasUserRefused());
}

}  // namespace

bool PlayGapHelper::ShowReward(Brenvik::AdCallback Callback) {
    return ShowIfOffline(&IOfflineAds::ShowRewarded, std::move(Callback));
}

bool PlayGapHelper::ShowInter(Brenvik::AdCallback Callback) {
    return ShowIfOffline(&IOfflineAds::ShowInterstitial, std::move(Callback));
}

bool PlayGapHelper::ToggleBanner(bool bOn) {
    // Only showing depends on being offline. Hiding goes through in either state, so a banner put
    // up offline can still be removed after the connection returns.
    if (bOn && m_online) {
        return false;
    }
    IOfflineAds& Service = IOfflineAds::Get();
    if (bOn) {
        PassOnConsent();
        Service.CreateBanner(Platform::EBannerPosition::BottomCenter);
        Service.ShowBanner();
    } else {
        Service.HideBanner();
    }
    return true;
}

void PlayGapHelper::ClaimOnlineReward() {
    if (!m_online) {
        GameInstance::ShowInfoPanel("SID_NO_INTERNET");
    } else if (CountUnclaimedRewards() > 0) {
        IOfflineAds::Get().ClaimRewards();
    }
}

int PlayGapHelper::CountUnclaimedRewards() {
    const auto Unclaimed = IOfflineAds::Get().CheckRewards();
    // No answer from the service counts as zero rewards.
    return Unclaimed ? static_cast<int>(Unclaimed->size()) : 0;
}

Task<> PlayGapHelper::AddOnlineRewardTask(float DelaySeconds, int RewardAmount) {
    const int Gold = RewardAmount * GoldPerReward;
    co_await WaitForSeconds(DelaySeconds);
    // Looked up after the wait, because the game instance may have gone or changed during it;
    // without one, nothing is paid.
    const GameInstance* Game = GameInstance::Find();
    if (!Game) {
        co_return;
    }
    // Gold is added before the lobby is checked, so the player gets it even when there is no lobby
    // to show it.
    Game->User->Inv->AddGold(Gold);
    if (Game->UILobby) {
        Game->UILobby->ShowPlayGapOnlineReward(Gold);
    }
}

void PlayGapHelper::AnalyticsEvent(const std::string& Name) {
    // Every report shares one event; the name is the parameter's key, and its value 0 is only a
    // filler.
    BrenvikAnalytics::AnalyticsManager::CustomEvent("playgap", {{Name, 0}});
}

void PlayGapHelper::ToggleSubsToPlaygapEvents(bool bOn) {
    // Dropping the old subscriptions first keeps a repeated call with true from piling up
    // handlers.
    m_Subscriptions.clear();
    if (!bOn) {
        return;
    }
    // Generic because the reports carry different arguments and so have different handler types.
    const auto Subscribe = [this](auto& Report, auto Handler) {
        m_Subscriptions.emplace_back(Report.Add(this, Handler));
    };
    IOfflineAds& Service = IOfflineAds::Get();
    Subscribe(Service.OnInitializationComplete, &PlayGapHelper::OnInitializationComplete);
    Subscribe(Service.OnShowImpression, &PlayGapHelper::OnShowImpression);
    Subscribe(Service.OnShowPlaybackEvent, &PlayGapHelper::OnShowPlaybackEvent);
    Subscribe(Service.OnShowCompleted, &PlayGapHelper::OnShowCompleted);
    Subscribe(Service.OnShowFailed, &PlayGapHelper::OnShowFailed);
    Subscribe(Service.OnRewardScreenShown, &PlayGapHelper::OnRewardScreenShown);
    Subscribe(Service.OnRewardScreenClosed, &PlayGapHelper::OnRewardScreenClosed);
    Subscribe(Service.OnUserClaimedRewards, &PlayGapHelper::OnUserClaimedRewards);
    Subscribe(Service.OnUserEarnedReward, &PlayGapHelper::OnUserEarnedReward);
}

void PlayGapHelper::Init() {
    AManager::Init();
    // Done before Initialize, so that a completion reported at once still finds its handler.
    ToggleSubsToPlaygapEvents(true);

    IOfflineAds& Service = IOfflineAds::Get();
    Service.SetDoNotSell(false);
    PassOnConsent();
    Service.ObserveNetwork(*this, [this](bool bOnline) { OnNetworkChanged(bOnline); });
    // Without the config the service is not initialised, though the subscriptions and the network
    // observer stay in place.
    if (const auto Settings = ConfigAssets::Load<FOfflineAdsSettings>("OfflineAds")) {
        Service.Initialize(Settings->Key);
    }
}

// One ad at a time: an asker whose callback was replaced would keep its screen locked for good.
bool PlayGapHelper::ShowIfOffline(void (IOfflineAds::*Show)(), Brenvik::AdCallback Callback) {
    if (m_online) {
        return false;
    }
    if (!m_adResultCallback) {
        // Stored before the show starts, so a result reported during that call still reaches the
        // asker.
        m_adResultCallback = std::move(Callback);
        PassOnConsent();
        (IOfflineAds::Get().*Show)();
    } else if (Callback) {
        // The request still counts as taken: the newcomer hears of failure through its callback,
        // while the method returns true.
        Callback(false);
    }
    return true;
}

void PlayGapHelper::OnShowImpression(const std::string& /*ImpressionId*/) {
    AnalyticsEvent("impression");
}

void PlayGapHelper::OnShowCompleted() {
    AnalyticsEvent("show_completed");
    AnswerAsker(true);
}

void PlayGapHelper::OnShowFailed(const std::string& /*Error*/) {
    AnalyticsEvent("show_failed");
    AnswerAsker(false);
}

void PlayGapHelper::OnUserClaimedRewards(const std::vector<std::string>& RewardIds) {
    // An empty list still pays for one reward; three ids pay 3 * GoldPerReward. The task runs on
    // its own, with no one awaiting it.
    AddOnlineRewardTask(0, std::max(static_cast<int>(RewardIds.size()), 1)).Forget();
    AnalyticsEvent("user_claimed_rewards");
}

// The service may report more than one result for a show; only the first may pay.
void PlayGapHelper::AnswerAsker(bool bSuccess) {
    // The member is emptied before the call, so the callback may itself ask for another ad, and a
    // second report finds nothing to answer.
    if (const Brenvik::AdCallback Callback = std::exchange(m_adResultCallback, nullptr)) {
        Callback(bSuccess);
    }
}

}  // namespace Gorvane
