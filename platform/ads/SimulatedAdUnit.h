#pragma once

#include "platform/ads/AdReports.h"

#include <optional>
#include <string>

namespace Platform {

// How one kind of simulated ad behaves, and what has happened to it so far. Rates are probabilities.
struct FSimulatedAdUnit {
    std::string Format;
    // Per impression.
    std::optional<double> Revenue;
    std::string Network = "simnet";
    float FillRate = 1;
    float ShowFailureRate = 0;
    // A rewarded ad that is closed early earns nothing.
    float EarlyCloseRate = 0;
    double LoadSeconds = 0.5;

    std::string AdUnitId;
    int LoadRequests = 0;
    int Impressions = 0;
    int FailedShows = 0;
    int EarlyCloses = 0;
    bool bOnScreen = false;

    FAdDetails GetDetails() const { return {Network, AdUnitId}; }
    // The details of a display that has just been reported, under an id of its own.
    FAdDetails GetImpressionDetails() const;
    // Decides a load that ends now; none means that it was filled.
    std::optional<FAdError> RollLoad() const;
    void ReportImpression();
};

}  // namespace Platform
