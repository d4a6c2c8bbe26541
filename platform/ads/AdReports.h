#pragma once

#include <optional>
#include <string>

// What the ad-mediation service hands to its callbacks.
namespace Platform {

struct FAdDetails {
    std::string AdNetwork;
    std::string AdUnitId;
    // Which showing of an ad the report is about; empty before the ad is displayed.
    std::string ImpressionId;
};

// Why a start, a load or a show failed.
struct FAdError {
    int Code = 0;
    std::string Message;
    std::optional<FAdDetails> Ad;
};

// One view of an ad, and what it earned.
struct FImpression {
    static constexpr const char* Currency = "USD";

    std::string AdNetwork;
    std::string AdUnitName;
    std::string AdUnitId;
    std::string AdFormat;
    std::optional<double> Revenue;

    bool HasRevenue() const { return Revenue > 0.0; }
};

// Texts for logs. They leave out the ad-unit id, which is an account setting, and the impression id.
std::string ToString(const FAdDetails& Details);
std::string ToString(const FAdError& Error);
std::string ToString(const FImpression& Impression);

}  // namespace Platform
