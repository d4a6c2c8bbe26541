#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/ads/EBannerPosition.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The service that shows ads without a connection. An ad watched offline leaves a reward to be claimed online.
class IOfflineAds : public Engine::Service {
public:
    static IOfflineAds& Get();

    virtual void SetDoNotSell(bool bDoNotSell) = 0;
    virtual void SetHasUserConsent(bool bHasConsent) = 0;
    // Reports whether the device is online, soon and then at every change, for as long as Owner lives.
    virtual void ObserveNetwork(const Engine::Referent& Owner, std::function<void(bool bOnline)> Observer) = 0;
    virtual void Initialize(const std::string& Key) = 0;

    // Each show ends, on a later frame, with OnShowCompleted or OnShowFailed.
    virtual void ShowRewarded() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void CreateBanner(EBannerPosition Position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // The ids of the unclaimed rewards; none while the service does not know them.
    virtual std::optional<std::vector<std::string>> CheckRewards() const = 0;
    virtual void ClaimRewards() = 0;

    Engine::Event<const std::string&> OnInitializationComplete;
    Engine::Event<const std::string&> OnShowImpression;
    Engine::Event<const std::string&> OnShowPlaybackEvent;
    Engine::Event<> OnShowCompleted;
    Engine::Event<const std::string&> OnShowFailed;
    Engine::Event<> OnRewardScreenShown;
    Engine::Event<> OnRewardScreenClosed;
    Engine::Event<const std::vector<std::string>&> OnUserClaimedRewards;
    Engine::Event<const std::string&> OnUserEarnedReward;
};

}  // namespace Platform
