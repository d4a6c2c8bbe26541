#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/Math.h"

#include <string>

namespace Brenvik {

// The account settings of the outside services. None of the keys or ids may be logged.
struct BrenvikCustomSettings {
    bool bUseRewardeds = false;
    bool bUseInters = false;
    bool bUseBanners = false;
    bool bShowMediationDebugger = false;

    // The mediation service's ad units.
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string BannerID_IOS;
    std::string InterstitialID_IOS;
    std::string RewardedID_IOS;
    Engine::Color BannerBackground;

    // The event reporter's key.
    std::string appmetricaKey;
    std::string appsFlyerID_ios;
    // The mediation service's application key.
    std::string levelPlayKey;
    std::string levelPlayKey_ios;
    bool useBanner = true;
    bool useTopBannerPosition = false;

    // The attribution service's developer key.
    std::string APPSFLYER_SDK_KEY;
    // The cipher key of the stored attribution records.
    std::string AF_ENCRKEY;
    // The page that the connectivity check asks for; empty takes the device's word for it.
    std::string ConnectivityCheckUrl;

    void Set(const BrenvikCustomSettings& Other) { *this = Other; }
};

ENGINE_DECLARE_JSON_CONFIG(BrenvikCustomSettings);

}  // namespace Brenvik
