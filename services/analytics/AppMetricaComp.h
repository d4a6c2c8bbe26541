#pragma once

#include "engine/core/Behaviour.h"
#include "platform/ads/AdReports.h"
#include "platform/analytics/EventParameters.h"
#include "services/ads/AdInfo.h"

#include <optional>
#include <string>

namespace BrenvikAnalytics {

// Turns events into the calls of the event-reporting service, which the first such component to awake activates.
class AppMetricaComp final : public Engine::Behaviour {
public:
    // Logs every event sent.
    bool m_debugLogsOnDevice = false;

    static void Activate();
    static Platform::EventParameters GetAdAttributes(const Brenvik::AdInfo& Info);

    void SendCustomEvent(const std::string& Name, const Platform::EventParameters& Parameters = {},
                         bool bSendEventsBuffer = false) const;

    void VideoAdStarted(const Brenvik::AdInfo& Info) const;
    void VideoAdWatched(const Brenvik::AdInfo& Info) const;
    void VideoAdAvailable(const Brenvik::AdInfo& Info) const;
    void VideoAdError(const std::optional<Platform::FAdError>& Error, Brenvik::EAdType Type,
                      const std::string& Placement) const;
    void RateUs(int Result) const;
    void ABTestInitMetricaAttributes(const std::string& Group) const;

protected:
    void Awake() override;
};

}  // namespace BrenvikAnalytics
