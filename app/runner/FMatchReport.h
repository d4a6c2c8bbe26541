#pragma once

#include "match/modes/EGameMode.h"

#include <optional>

namespace Gorvane::App {

enum class EMatchResult { Died, TimedOut, Cleared };

// One match, from its lobby to the next.
struct FMatchReport {
    int Number = 0;
    EGameMode Mode = EGameMode::ARCADE;
    EMatchResult Result = EMatchResult::TimedOut;
    int Power = 0;
    int GrowLevel = 0;  // from 1, as the HUD shows it
    // Against bots: the place, from 1, among that many heroes.
    std::optional<int> Place;
    int Heroes = 1;
    // In Destroy: the percentage of the props that is gone.
    std::optional<float> Share;
    int Revives = 0;
    int Halftimes = 0;
    int Ads = 0;
    int GoldWon = 0;
    int Gold = 0;  // held afterwards
    float BestScore = 0;
    double Seconds = 0;  // simulated
};

}  // namespace Gorvane::App
