/*
 * Fills the settings from JSON. The macro's list decides what is read, so a new setting must be
 * added there as well as to the struct, or its value in the file has no effect.
 */
#include "services/ads/BrenvikCustomSettings.h"

#include "engine/assets/Json.h"

namespace Brenvik {

// A setting that the file leaves out keeps its default.
void from_json(const Engine::Json& Source, BrenvikCustomSettings& Value) {
    ENGINE_JSON_EACH(ENGINE_JSON_OPTIONAL, bUseRewardeds, bUseInters, bUseBanners, bShowMediationDebugger, BannerID,
                     InterstitialID, RewardedID, BannerID_IOS, InterstitialID_IOS, RewardedID_IOS, BannerBackground,
                     appmetricaKey, appsFlyerID_ios, levelPlayKey, levelPlayKey_ios, useBanner, useTopBannerPosition,
                     APPSFLYER_SDK_KEY, AF_ENCRKEY, ConnectivityCheckUrl)
}

}  // namespace Brenvik
