/*
 * Builds short log texts from ad reports, errors and impressions.
 */
#include "platform/ads/AdReports.h"

#include <fmt/core.h>

namespace Platform {

std::string ToString(const FAdDetails& Details) {
    return "network: " + Details.AdNetwork;
}

// The ad that the error may carry is left out of the text.
std::string ToString(const FAdError& Error) {
    return fmt::format("error {}: {}", Error.Code, Error.Message);
}

std::string ToString(const FImpression& Impression) {
    // Missing revenue is printed as 0, so the text does not tell it from a real zero.
    return fmt::format("network: {}, unit: {}, format: {}, revenue: {}", Impression.AdNetwork, Impression.AdUnitName,
                       Impression.AdFormat, Impression.Revenue.value_or(0));
}

}  // namespace Platform
