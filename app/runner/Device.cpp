/*
 * Writes the device options into the simulated services and reads back what they did. The services
 * are singletons, so the settings hold for the whole process.
 */
#include "app/runner/Device.h"

#include "engine/core/Application.h"
#include "foundation/persistence/Persistence.h"
#include "match/profile/User.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "platform/attribution/SimulatedAttribution.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "platform/consent/SimulatedConsentService.h"
#include "platform/offlineads/SimulatedOfflineAds.h"

namespace Gorvane::App {

using namespace Platform;

namespace {

// Used both to cause the outage and to recognise it in the log, so the two cannot drift apart.
constexpr std::string_view ConsentOutage = "The consent service cannot be reached";

void ScriptAds(const FDeviceOptions& Options) {
    SimulatedAdMediation& Mediation = SimulatedAdMediation::Get();
    for (FSimulatedAdUnit* Unit : {&Mediation.Rewarded, &Mediation.Interstitial, &Mediation.Banner}) {
        Unit->FillRate = Options.AdFillRate;
        Unit->ShowFailureRate = Options.AdFailureRate;
        Unit->EarlyCloseRate = Options.AdEarlyCloseRate;
    }
    // Offline ads take only the failure rate.
    SimulatedOfflineAds::Get().ShowFailureRate = Options.AdFailureRate;
}

// Refused still requires consent, but the user declines; NotRequired asks for none. Error leaves
// both flags true and makes the update itself fail.
void ScriptConsent(EConsentScript Script) {
    SimulatedConsentService& Consent = SimulatedConsentService::Get();
    Consent.bConsentRequired = Script != EConsentScript::NotRequired;
    Consent.bUserConsents = Script != EConsentScript::Refused;
    if (Script == EConsentScript::Error) {
        Consent.UpdateError = ConsentOutage;
    }
}

}  // namespace

void Device::Configure(const FDeviceOptions& Options) {
    Engine::Application::SystemLanguage = Options.Language;
    SimulatedConnectivity::Get().SetOnline(!Options.bOffline);
    SimulatedAttribution::Get().Campaign = Options.Campaign;
    // A first launch is one without a saved user record, so this must be read before the game
    // saves one.
    SimulatedAttribution::Get().bFirstLaunch = !Larkspur::Persistence::HasRecord(User::PlayerPrefsKey);
    ScriptAds(Options);
    ScriptConsent(Options.Consent);
}

bool Device::IsShowingAd() {
    return SimulatedAdMediation::Get().IsFullScreenAdShowing() || SimulatedOfflineAds::Get().bAdOnScreen;
}

// Banners are not counted. Two rewarded ads, one interstitial and one offline rewarded ad make 4.
int Device::CountAdsShown() {
    const SimulatedAdMediation& Mediation = SimulatedAdMediation::Get();
    const SimulatedOfflineAds& Offline = SimulatedOfflineAds::Get();
    return Mediation.Rewarded.Impressions + Mediation.Interstitial.Impressions + Offline.RewardedShows +
           Offline.InterstitialShows;
}

// Only the ending is compared, so a log line may put other text before the message.
bool Device::IsScriptedOutage(std::string_view Message) {
    return Message.ends_with(SimulatedConnectivity::OfflineMessage) || Message.ends_with(ConsentOutage);
}

}  // namespace Gorvane::App
