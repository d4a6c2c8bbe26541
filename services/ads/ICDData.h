#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/DateTime.h"

#include <string>

namespace Brenvik {

// The rules that pace interstitials. Cooldowns are in seconds.
struct ICDData {
    // Play time before the first interstitial ever; -1 with the tutorial rule.
    int cooldownGeneral = 0;
    // Unscaled time from the start of a run to its first interstitial.
    int cooldownSession = 0;
    // The least game time between two full-screen ads.
    int cooldownBetween = 0;
    bool tutorialRequired = false;
    // No interstitial shows before this moment (UTC).
    Engine::DateTime generalStart;
    // What was left of the general cooldown when this run began.
    float generalCooldownPlaytimeRemained = 0;
    bool tutorialCompleted = false;

    bool IsShowConditionsMet(float LastInterShowTime) const;
    bool IsGeneralCooldownElapsed() const;
    bool IsSessionCooldownElapsed() const;
    bool IsCooldownBetweenElapsed(float LastInterShowTime) const;

    // A copy whose cooldowns below 0, and a gap of 0 or below, are Fallback's: 0 waits for nothing, but a gap of 0
    // would show interstitials back to back. The tutorial rule or a start date counts as a general cooldown.
    ICDData WithFallback(const ICDData& Fallback) const;

    // The rules as a campaign name spells them, such as "ICD_120_30_45".
    std::string GetCampaignString(const std::string& Prefix, Engine::DateTime InstallTime) const;
    std::string ToString() const;

    bool operator==(const ICDData&) const = default;
};

ENGINE_DECLARE_JSON_RECORD(ICDData);

}  // namespace Brenvik
