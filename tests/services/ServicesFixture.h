#pragma once

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "platform/analytics/SimulatedAnalyticsBackend.h"
#include "platform/attribution/SimulatedAttribution.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "platform/consent/SimulatedConsentService.h"
#include "services/ads/AdsManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Brenvik {

struct BrenvikCustomSettings;

// The loading scene's ad and analytics objects, without the game. Script the simulations before Launch.
class ServicesFixture : public testing::Test, public Engine::Harness {
public:
    // Builds the scene, in which Adjust may edit the ad manager's object. No Start hook has run yet.
    void Launch(const std::function<void(Engine::Object& AdsObject)>& Adjust = {});
    // Launches, and steps until the ad manager is ready.
    void LaunchUntilReady(const std::function<void(Engine::Object& AdsObject)>& Adjust = {});
    // Launches with a gap of 30 seconds that first runs out at once, and steps until the first loads have ended.
    void LaunchWithAds();
    // A new install: nothing stored, nothing logged, every simulation at its defaults.
    void Reinstall();

    // Changes one member of the settings asset for this run; the value is JSON text.
    static void OverrideSetting(const std::string& Name, const std::string& JsonValue);
    static std::shared_ptr<const BrenvikCustomSettings> Settings() { return AdsManager::LoadBrenvikCustomSettings(); }

    // A callback that appends its result to Results.
    AdCallback Record();
    static Engine::Object* Asker() { return &Engine::Object::Create("Asker"); }
    // What the event reporter got since the last call, each as its name, a blank and its JSON.
    static std::vector<std::string> TakeReported();

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static Platform::SimulatedAdMediation& Mediation() { return Platform::SimulatedAdMediation::Get(); }
    static Platform::SimulatedAnalyticsBackend& Backend() { return Platform::SimulatedAnalyticsBackend::Get(); }
    static Platform::SimulatedAttribution& Attribution() { return Platform::SimulatedAttribution::Get(); }
    static Platform::SimulatedConsentService& Consent() { return Platform::SimulatedConsentService::Get(); }
    static void SetOnline(bool bOnline) { Platform::SimulatedConnectivity::Get().SetOnline(bOnline); }

    std::vector<bool> Results;
};

}  // namespace Brenvik
