#pragma once

#include "platform/attribution/IAttribution.h"
#include "platform/common/Recording.h"

#include <optional>
#include <utility>

namespace Platform {

// Reports the install on the frame after its start, or a failure while the device is offline.
// By default this is the first launch of an install that came from no campaign.
class SimulatedAttribution final : public IAttribution {
public:
    static SimulatedAttribution& Get();

    bool bFirstLaunch = true;
    std::optional<std::string> Campaign;
    std::string MediaSource = "simulated_source";

    bool bDebug = false;
    std::string DeveloperKey;
    bool bCollectsConsentData = false;
    int Starts = 0;
    // Methods and texts.
    Recording<std::pair<std::string, std::string>> LogLines;
    Recording<FAdRevenue> Revenues;
    Recording<FAnalyticsEvent> Events;

    // Hands the receiver any text as conversion data, at once.
    void ReportConversionData(const std::string& ConversionData);

    void SetDebug(bool bEnabled) override { bDebug = bEnabled; }
    void Init(const std::string& Key, const Engine::Referent& Owner, IConversionReceiver& Receiver) override;
    void EnableConsentDataCollection(bool bEnabled) override { bCollectsConsentData = bEnabled; }
    void Start() override;

    void WriteLog(const std::string& Method, const std::string& Text) override { LogLines.Add({Method, Text}); }
    void LogAdRevenue(const FAdRevenue& Revenue) override { Revenues.Add(Revenue); }
    void SendEvent(const FAnalyticsEvent& Event) override { Events.Add(Event); }

private:
    std::string DescribeInstall() const;

    Engine::Liveness m_Owner;
    IConversionReceiver* m_Receiver = nullptr;
};

}  // namespace Platform
