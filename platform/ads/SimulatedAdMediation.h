#pragma once

#include "platform/ads/IAdMediation.h"
#include "platform/ads/SimulatedAdUnit.h"

#include <map>

namespace Platform {

// By default it starts at the first attempt, fills every load and plays every ad to its end.
// While the device is offline starts and loads fail. All its times are real seconds.
class SimulatedAdMediation final : public IAdMediation {
public:
    static SimulatedAdMediation& Get();

    FSimulatedAdUnit Rewarded{"rewarded", 0.02};
    FSimulatedAdUnit Interstitial{"interstitial", 0.01};
    FSimulatedAdUnit Banner{"banner", 0.0005};

    // How many of the coming starts fail.
    int InitFailures = 0;
    double AdSeconds = 1;
    double BannerRefreshSeconds = 30;
    // When set, a reward is reported this long after its ad has closed instead of before.
    std::optional<double> LateRewardSeconds;

    // What the game has told the service.
    std::string AppKey;
    int InitAttempts = 0;
    std::optional<bool> Consent;
    bool bPaused = false;
    std::map<std::string, std::string> MetaData;
    bool bAdaptersDebug = false;
    bool bIntegrationValidated = false;
    bool bTestSuiteLaunched = false;
    std::optional<FBannerOptions> BannerOptions;

    bool IsFullScreenAdShowing() const { return Rewarded.bOnScreen || Interstitial.bOnScreen; }

    std::string GetName() const override { return "SimulatedMediation"; }

    void Init(const std::string& Key) override;
    void SetConsent(bool bHasConsent) override { Consent = bHasConsent; }
    void SetPauseState(bool bIsPaused) override { bPaused = bIsPaused; }

    void SetMetaData(const std::string& Name, const std::string& Value) override { MetaData[Name] = Value; }
    void SetAdaptersDebug(bool bEnabled) override { bAdaptersDebug = bEnabled; }
    void ValidateIntegration() override { bIntegrationValidated = true; }
    void LaunchTestSuite() override { bTestSuiteLaunched = true; }

    std::unique_ptr<IFullScreenAd> CreateRewarded(const std::string& AdUnitId) override;
    std::unique_ptr<IFullScreenAd> CreateInterstitial(const std::string& AdUnitId) override;
    std::unique_ptr<IBannerAd> CreateBanner(const std::string& AdUnitId, const FBannerOptions& Options) override;

private:
    void FinishInit();
};

}  // namespace Platform
