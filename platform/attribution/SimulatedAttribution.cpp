/*
 * Simulates install attribution: Init stores who listens, and Start answers that receiver one
 * frame later with install data or an offline error. The receiver is a plain pointer, so its
 * owner's liveness is checked before each call.
 */
#include "platform/attribution/SimulatedAttribution.h"

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "platform/common/CallLater.h"
#include "platform/connectivity/SimulatedConnectivity.h"

#include <fmt/core.h>

namespace Platform {

IAttribution& IAttribution::Get() {
    return Engine::Services::Get<IAttribution, SimulatedAttribution>();
}

SimulatedAttribution& SimulatedAttribution::Get() {
    return dynamic_cast<SimulatedAttribution&>(IAttribution::Get());
}

void SimulatedAttribution::ReportConversionData(const std::string& ConversionData) {
    if (m_Owner.IsAlive()) {
        m_Receiver->onConversionDataSuccess(ConversionData);
    }
}

void SimulatedAttribution::Init(const std::string& Key, const Engine::Referent& Owner, IConversionReceiver& Receiver) {
    DeveloperKey = Key;
    m_Owner = Owner.GetLiveness();
    m_Receiver = &Receiver;
}

void SimulatedAttribution::Start() {
    ++Starts;
    // Connectivity, campaign and first-launch settings are read when the frame comes, so changes
    // made right after Start still count.
    CallNextFrame(*this, [this] {
        if (IConnectivity::Get().IsOnline()) {
            ReportConversionData(DescribeInstall());
        } else if (m_Owner.IsAlive()) {
            m_Receiver->onConversionDataFail(SimulatedConnectivity::OfflineMessage);
        }
    });
}

std::string SimulatedAttribution::DescribeInstall() const {
    const auto [Year, Month, Day, Hour, Minute, Second] = Engine::Clock::UtcNow().GetParts();
    Engine::Json Data;
    Data["is_first_launch"] = bFirstLaunch;
    // This is the current UTC time, padded with zeros: month 3 becomes "03", and the milliseconds
    // are fixed at "000".
    Data["install_time"] =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.000", Year, Month, Day, Hour, Minute, Second);
    // Without a campaign both keys are absent, rather than empty.
    if (Campaign) {
        Data["media_source"] = MediaSource;
        Data["campaign"] = *Campaign;
    }
    return Engine::DumpJson(Data);
}

}  // namespace Platform
