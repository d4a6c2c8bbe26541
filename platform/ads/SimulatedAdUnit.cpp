/*
 * Decides how a simulated load ends and announces impressions through the mediation.
 * ReportImpression advances the counter that GetImpressionDetails puts in the id, so it has to run
 * first.
 */
#include "platform/ads/SimulatedAdUnit.h"

#include "platform/ads/IAdMediation.h"
#include "platform/common/Chance.h"
#include "platform/connectivity/SimulatedConnectivity.h"

#include <fmt/core.h>

namespace Platform {

namespace {

constexpr int NoFillCode = 204;
constexpr int OfflineCode = 503;

}  // namespace

std::optional<FAdError> FSimulatedAdUnit::RollLoad() const {
    // Offline is tested before the roll, so an offline load draws no random number.
    if (!IConnectivity::Get().IsOnline()) {
        return FAdError{OfflineCode, SimulatedConnectivity::OfflineMessage};
    }
    if (!Chance(FillRate)) {
        return FAdError{NoFillCode, "No fill"};
    }
    return std::nullopt;
}

FAdDetails FSimulatedAdUnit::GetImpressionDetails() const {
    FAdDetails Details = GetDetails();
    // With Format "banner", the first impression gives "banner-1".
    Details.ImpressionId = fmt::format("{}-{}", Format, Impressions);
    return Details;
}

void FSimulatedAdUnit::ReportImpression() {
    ++Impressions;
    IAdMediation::Get().OnImpressionDataReady.Raise({Network, Format + "_unit", AdUnitId, Format, Revenue});
}

}  // namespace Platform
