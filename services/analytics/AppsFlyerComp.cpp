/*
 * Connects install attribution and ad revenue. Init starts the attribution service with this
 * object as its listener, then subscribes to the mediation's impressions. Conversion data arrives
 * later by callback and, on a first launch, gives m_attributionSetup its campaign. That same setup
 * then decides which revenue reports LogAdRevenue sends, so what an impression triggers can change
 * once the campaign is known.
 */
#include "services/analytics/AppsFlyerComp.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "foundation/persistence/DateText.h"
#include "platform/ads/IAdMediation.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BrenvikCustomSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace BrenvikAnalytics {

using namespace Engine;
using namespace Platform;
using Larkspur::DateText;

namespace {

std::optional<std::string> FindText(const Json& Data, const char* Name) {
    const Json* Member = FindMember(Data, Name);
    // A member that is missing or is not text gives nullopt, so callers need no type check.
    return Member && Member->is_string() ? std::optional(Member->get<std::string>()) : std::nullopt;
}

// The service writes a flag as a boolean or as text.
std::optional<bool> FindFlag(const Json& Data, const char* Name) {
    const Json* Member = FindMember(Data, Name);
    if (!Member || Member->is_null()) {
        return std::nullopt;
    }
    return *Member == true || *Member == "true" || *Member == "True";
}

// The service writes "2024-01-15 12:00:00.000", in UTC.
DateTime ParseInstallTime(std::string Text) {
    // Puts a T between date and time: "2024-01-15 12:00:00.000" becomes "2024-01-15T12:00:00.000".
    // Text that does not parse gives an unset DateTime.
    std::ranges::replace(Text, ' ', 'T');
    return DateText::FromIso8601(Text).value_or(DateTime());
}

// The shortest text that reads back the same, never with an exponent: a banner earns as little as 0.00002.
std::string ToDecimalText(double Value) {
    // Room for any finite double in fixed form: the largest has 309 digits, and the smallest need
    // about 330 characters. The call writes no terminating zero, so the string is built from the
    // start and the returned end.
    char Digits[400];
    return {Digits, std::to_chars(std::begin(Digits), std::end(Digits), Value, std::chars_format::fixed).ptr};
}

}  // namespace

void AppsFlyerComp::Init() {
    // Runs before the service starts, so the setup is ready when conversion data comes back.
    m_attributionSetup.OnCreated();

    IAttribution& Attribution = IAttribution::Get();
    Attribution.SetDebug(m_debugMode);
    Attribution.Init(Brenvik::AdsManager::LoadBrenvikCustomSettings()->APPSFLYER_SDK_KEY, *this, *this);
    Attribution.EnableConsentDataCollection(true);
    Attribution.Start();

    IAdMediation::Get().OnImpressionDataReady.Add(this, &AppsFlyerComp::LogAdRevenue);
}

void AppsFlyerComp::onConversionDataSuccess(const std::string& ConversionData) {
    IAttribution::Get().WriteLog("onConversionDataSuccess", ConversionData);
    // Later callbacks are logged but change nothing once one has been used, so the campaign is set
    // at most once by this component.
    if (m_hasSuccessfullConversionData) {
        return;
    }
    try {
        // If parsing throws, the assignment never happens and the flag stays false, so the next
        // callback gets another chance.
        m_hasSuccessfullConversionData = ActOnConversionData(ParseJson(ConversionData));
    } catch (const JsonError& Error) {
        Log::Error(fmt::format("[Brenvik] Unreadable conversion data: {}", Error.what()));
    }
}

void AppsFlyerComp::onConversionDataFail(const std::string& Error) {
    IAttribution::Get().WriteLog("onConversionDataFail", Error);
}

void AppsFlyerComp::onAppOpenAttribution(const std::string& AttributionData) {
    IAttribution::Get().WriteLog("onAppOpenAttribution", AttributionData);
}

void AppsFlyerComp::onAppOpenAttributionFailure(const std::string& Error) {
    IAttribution::Get().WriteLog("onAppOpenAttributionFailure", Error);
}

void AppsFlyerComp::LogAdRevenue(const FImpression& Impression) {
    // Also guards the dereference of Revenue below.
    if (!Impression.HasRevenue()) {
        return;
    }
    // Gates only the standard report. The custom event after it has its own condition, so one
    // impression can send both, either or neither.
    if (m_attributionSetup.CheckAFRevenueSendConditions(Impression.AdNetwork)) {
        IAttribution::Get().LogAdRevenue(
            {.MonetizationNetwork = Impression.AdNetwork,
             .MediationNetwork = IAdMediation::Get().GetName(),
             .Currency = FImpression::Currency,
             .Revenue = *Impression.Revenue,
             .Extras = {{"custom_AdUnitIdentifier", Impression.AdUnitId}, {"ad_type", Impression.AdFormat}}});
    }
    CustomAdRevenueEvent(Impression);
}

void AppsFlyerComp::CustomAdRevenueEvent(const FImpression& Impression) const {
    if (m_attributionSetup.HasSomeROFData()) {
        // The network's name is used twice, in the event name and as the key of the amount:
        // 0.00002 from "net_a" is sent as net_a with the text "0.00002".
        IAttribution::Get().SendEvent({CUSTOM_AD_REVENUE_PREFIX + Impression.AdNetwork,
                                       {{"ad_type", Impression.AdFormat},
                                        {Impression.AdNetwork, ToDecimalText(Impression.Revenue.value_or(0))}}});
    }
}

bool AppsFlyerComp::ActOnConversionData(const Json& Data) {
    const std::optional<bool> bFirstLaunch = FindFlag(Data, "is_first_launch");
    // Without the flag the data cannot be judged, so false leaves it open for a later callback.
    // All other outcomes return true, even a repeat launch or a missing campaign, because the
    // question is then settled.
    if (!bFirstLaunch.has_value()) {
        return false;
    }
    const std::optional<std::string> Campaign = FindText(Data, "campaign");
    if (!*bFirstLaunch) {
        Log::Info("[Brenvik] Not first launch");
    } else if (!Campaign) {
        Log::Info("[Brenvik] Campaign in json is null");
    } else {
        const DateTime InstallTime = ParseInstallTime(FindText(Data, "install_time").value_or(""));
        Log::Info(fmt::format("[Brenvik] Attribution collected: {} {}", *Campaign, DateText::ToIso8601(InstallTime)));
        m_attributionSetup.SetCampaign(*Campaign, FindText(Data, "media_source"), InstallTime);
    }
    return true;
}

}  // namespace BrenvikAnalytics
