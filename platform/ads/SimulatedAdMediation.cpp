/*
 * Stands in for the ad-mediation service and lets its outcomes be set through public fields. Init
 * records the call and answers a frame later through FinishInit, which raises success or failure.
 * The Create methods note what was asked for in the shared unit settings and build simulated ads
 * that refer back to this object.
 */
#include "platform/ads/SimulatedAdMediation.h"

#include "platform/ads/SimulatedBannerAd.h"
#include "platform/ads/SimulatedFullScreenAd.h"
#include "platform/common/CallLater.h"
#include "platform/connectivity/SimulatedConnectivity.h"

namespace Platform {

IAdMediation& IAdMediation::Get() {
    return Engine::Services::Get<IAdMediation, SimulatedAdMediation>();
}

SimulatedAdMediation& SimulatedAdMediation::Get() {
    // The cast to a reference throws std::bad_cast if another implementation is in place.
    return dynamic_cast<SimulatedAdMediation&>(IAdMediation::Get());
}

void SimulatedAdMediation::Init(const std::string& Key) {
    AppKey = Key;
    ++InitAttempts;
    // The answer comes on a later frame, as with the ads' callbacks, so a caller can still
    // subscribe right after Init returns.
    CallNextFrame(*this, [this] { FinishInit(); });
}

std::unique_ptr<IFullScreenAd> SimulatedAdMediation::CreateRewarded(const std::string& AdUnitId) {
    // There is one record for rewarded ads, so creating a second one replaces the id noted for the
    // first.
    Rewarded.AdUnitId = AdUnitId;
    return std::make_unique<SimulatedFullScreenAd>(*this, Rewarded);
}

std::unique_ptr<IFullScreenAd> SimulatedAdMediation::CreateInterstitial(const std::string& AdUnitId) {
    Interstitial.AdUnitId = AdUnitId;
    return std::make_unique<SimulatedFullScreenAd>(*this, Interstitial);
}

std::unique_ptr<IBannerAd> SimulatedAdMediation::CreateBanner(const std::string& AdUnitId,
                                                              const FBannerOptions& Options) {
    Banner.AdUnitId = AdUnitId;
    BannerOptions = Options;
    // The banner is handed just the display flag; the full options stay in BannerOptions, where
    // they can be inspected.
    return std::make_unique<SimulatedBannerAd>(*this, Options.bDisplayOnLoad);
}

void SimulatedAdMediation::FinishInit() {
    constexpr int InitErrorCode = 500;
    // Checked when the answer is due, not when Init is called. Being offline comes first, so such
    // a start does not use up InitFailures.
    if (!IConnectivity::Get().IsOnline()) {
        OnInitFailed.Raise({InitErrorCode, SimulatedConnectivity::OfflineMessage});
    } else if (InitFailures > 0) {
        // With InitFailures at 2, two online attempts fail and the third succeeds.
        --InitFailures;
        OnInitFailed.Raise({InitErrorCode, "Service unavailable"});
    } else {
        OnInitSuccess.Raise();
    }
}

}  // namespace Platform
