#pragma once

#include "app/runner/Session.h"
#include "match/profile/FUser.h"

#include <optional>
#include <string>

namespace Gorvane::App {

// What the player has when the session ends.
struct FPlayerState {
    FUser Profile;
    int Gold = 0;
    int Rating = 0;
    int League = 0;  // from 1

    // None before the game has loaded the profile.
    static std::optional<FPlayerState> Capture();
};

struct FSessionSummary {
    int Matches = 0;
    int Ads = 0;
    int OfflineIncome = 0;
    double SimulatedSeconds = 0;
    double WallSeconds = 0;
    std::optional<FPlayerState> Player;
    std::string DataDirectory;
    FErrorCounts Errors;
    // Why the session ended early.
    std::optional<std::string> Failure;

    // It was played to its end, and no error was logged but those of the outages that were asked for.
    bool Succeeded() const;
};

}  // namespace Gorvane::App
