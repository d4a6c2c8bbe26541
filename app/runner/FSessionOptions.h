#pragma once

#include "match/modes/EGameMode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Gorvane::App {

// How the consent service answers.
enum class EConsentScript { Given, Refused, NotRequired, Error };

// The phone that the simulated services stand in for. Rates are probabilities.
struct FDeviceOptions {
    std::string Language = "en";
    bool bOffline = false;
    float AdFillRate = 1;
    float AdFailureRate = 0;
    float AdEarlyCloseRate = 0;
    EConsentScript Consent = EConsentScript::Given;
    std::optional<std::string> Campaign;
};

struct FSessionOptions {
    // Empty keeps the player's data in memory.
    std::string DataDirectory;
    // None plays the modes in turn.
    std::optional<EGameMode> Mode;
    int Matches = 3;
    std::uint64_t Seed = 1;
    // Added to the time since the previous run.
    double AwaySeconds = 0;
    // The share of the ad offers that the player takes.
    float AdAppetite = 0.5f;
    FDeviceOptions Device;
};

}  // namespace Gorvane::App
