/*
 * Turns event names and typed parameters into JSON text for the event reporter. The ad, rating and
 * error methods each build a parameter list and end in SendCustomEvent, the one place that
 * serializes, sends and optionally logs. The A/B group takes another path, as a profile attribute.
 * Awake activates the service, which has to happen before events are sent.
 */
#include "services/analytics/AppMetricaComp.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "platform/analytics/IEventReporter.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BrenvikCustomSettings.h"

namespace BrenvikAnalytics {

using namespace Engine;
using namespace Platform;
using Brenvik::AdInfo;
using Brenvik::EAdType;

namespace {

constexpr int SessionTimeoutSeconds = 300;

// Visits a parameter's variant: an empty one becomes JSON null, and the other types convert as
// they are. The plain overload wins over the template for std::monostate.
struct FToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& Value) const { return Value; }
};

Json ToJson(const EventParameters& Parameters) {
    // Starts as an object, so an event without parameters is sent as {} and not as null. If a name
    // occurs twice, the last value stays.
    Json Members = Json::object();
    for (const FEventParameter& Parameter : Parameters) {
        Members[Parameter.Name] = std::visit(FToJson(), Parameter.Value);
    }
    return Members;
}

std::string ToLogLines(const Json& Members) {
    std::string Lines;
    for (const auto& [Name, Value] : Members.items()) {
        // Text is added without JSON quotes, so "killed" under "result" reads as result: killed.
        // Other values are dumped as JSON.
        Lines += "\n" + Name + ": " + (Value.is_string() ? Value.get<std::string>() : DumpJson(Value));
    }
    return Lines;
}

const char* GetAdTypeName(EAdType Type) {
    // Any type other than rewarded and banner falls through to "interstitial", so a new type needs
    // its own case here.
    return Type == EAdType::REWARDED ? "rewarded" : Type == EAdType::BANNER ? "banner" : "interstitial";
}

}  // namespace

void AppMetricaComp::Activate() {
    IEventReporter::Get().Activate({.ApiKey = Brenvik::AdsManager::LoadBrenvikCustomSettings()->appmetricaKey,
                                    .bCrashReporting = true,
                                    .bDataSending = true,
                                    .SessionTimeoutSeconds = SessionTimeoutSeconds,
                                    .bFirstActivationAsUpdate = false,
                                    .bLocationTracking = false,
                                    .bLogs = false});
}

// Shared by the started, watched and available events, so that all three carry the same keys. The
// connection is sent as the number 1 or 0, not as a boolean.
EventParameters AppMetricaComp::GetAdAttributes(const AdInfo& Info) {
    return {{"ad_type", GetAdTypeName(Info.AdType)},
            {"placement", Info.Placement},
            {"connection", Info.HasInternet ? 1 : 0},
            {"result", Info.Availability}};
}

void AppMetricaComp::SendCustomEvent(const std::string& Name, const EventParameters& Parameters,
                                     bool bSendEventsBuffer) const {
    const Json Members = ToJson(Parameters);
    IEventReporter::Get().ReportEvent(Name, DumpJson(Members));
    // Comes after ReportEvent, so the event just reported is in the buffer when it is sent.
    if (bSendEventsBuffer) {
        IEventReporter::Get().SendEventsBuffer();
    }
    if (m_debugLogsOnDevice) {
        Log::Info("Event: " + Name + " and params: " + ToLogLines(Members));
    }
}

void AppMetricaComp::VideoAdStarted(const AdInfo& Info) const {
    SendCustomEvent("video_ads_started", GetAdAttributes(Info));
}

void AppMetricaComp::VideoAdWatched(const AdInfo& Info) const {
    SendCustomEvent("video_ads_watch", GetAdAttributes(Info));
}

void AppMetricaComp::VideoAdAvailable(const AdInfo& Info) const {
    SendCustomEvent("video_ads_available", GetAdAttributes(Info));
}

void AppMetricaComp::VideoAdError(const std::optional<FAdError>& Error, EAdType /*Type*/,
                                  const std::string& Placement) const {
    // Each step guards the next: the error, then its ad, then a network name that is not empty.
    // Otherwise the network is "unknown", while a missing message or code is sent as the text
    // "NULL", so the event has the same four keys in every case.
    const bool bHasNetwork = Error && Error->Ad && !Error->Ad->AdNetwork.empty();
    SendCustomEvent("ad_display_error", {{"network", bHasNetwork ? Error->Ad->AdNetwork : "unknown"},
                                         {"error_message", Error && !Error->Message.empty() ? Error->Message : "NULL"},
                                         {"error_code", Error ? std::to_string(Error->Code) : "NULL"},
                                         {"placement", Placement}});
}

void AppMetricaComp::RateUs(int Result) const {
    SendCustomEvent("rate_us", {{"rate_result", Result}});
}

void AppMetricaComp::ABTestInitMetricaAttributes(const std::string& Group) const {
    IEventReporter::Get().ReportProfileAttribute("ab_test_group", Group);
    IEventReporter::Get().SendEventsBuffer();
}

void AppMetricaComp::Awake() {
    // Asks the service and not a field of its own, so a second component does not activate it
    // again.
    if (!IEventReporter::Get().IsActivated()) {
        Activate();
    }
}

}  // namespace BrenvikAnalytics
