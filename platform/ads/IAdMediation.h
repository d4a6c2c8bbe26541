#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/ads/AdReports.h"
#include "platform/ads/EBannerPosition.h"

#include <memory>
#include <string>

namespace Platform {

// An ad unit. Its callbacks come on later frames, and end when it is destroyed, which a callback may do.
class IAd : public Engine::Referent {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;

    Engine::Event<const FAdDetails&> OnLoaded;
    Engine::Event<const FAdError&> OnLoadFailed;
};

// An interstitial or a rewarded ad. Each show, also a failed one, uses up its load.
class IFullScreenAd : public IAd {
public:
    virtual bool IsReady() const = 0;

    Engine::Event<const FAdDetails&> OnDisplayed;
    Engine::Event<const FAdError&> OnDisplayFailed;
    Engine::Event<const FAdDetails&> OnClosed;
    // Rewarded ads only. Depending on the ad network it comes before or shortly after OnClosed.
    Engine::Event<const FAdDetails&> OnRewarded;
};

// While a banner is shown the service reloads it by itself.
class IBannerAd : public IAd {
public:
    virtual void Hide() = 0;
};

struct FBannerOptions {
    // In pixels; the height adapts to it.
    int AdaptiveWidth = 0;
    EBannerPosition Position = EBannerPosition::BottomCenter;
    bool bDisplayOnLoad = true;
    bool bRespectSafeArea = false;

    bool operator==(const FBannerOptions&) const = default;
};

// The ad-mediation service.
class IAdMediation : public Engine::Service {
public:
    static IAdMediation& Get();

    // The name by which analytics services know it.
    virtual std::string GetName() const = 0;

    virtual void Init(const std::string& AppKey) = 0;
    virtual void SetConsent(bool bHasConsent) = 0;
    virtual void SetPauseState(bool bPaused) = 0;

    virtual void SetMetaData(const std::string& Name, const std::string& Value) = 0;
    virtual void SetAdaptersDebug(bool bEnabled) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    virtual std::unique_ptr<IFullScreenAd> CreateRewarded(const std::string& AdUnitId) = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateInterstitial(const std::string& AdUnitId) = 0;
    virtual std::unique_ptr<IBannerAd> CreateBanner(const std::string& AdUnitId, const FBannerOptions& Options) = 0;

    Engine::Event<> OnInitSuccess;
    Engine::Event<const FAdError&> OnInitFailed;
    Engine::Event<const FImpression&> OnImpressionDataReady;
};

}  // namespace Platform
