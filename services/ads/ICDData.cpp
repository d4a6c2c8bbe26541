/*
 * Decides whether an interstitial may show now, and turns the pacing rules into a campaign name.
 * IsShowConditionsMet joins the tutorial rule with three time checks, and each must pass. The
 * general and session checks read unscaled time, while the gap between ads is measured in game
 * time, so LastInterShowTime must come from that clock.
 */
#include "services/ads/ICDData.h"

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/persistence/DateText.h"

#include <fmt/core.h>

namespace Brenvik {

using namespace Engine;

ENGINE_DEFINE_JSON_RECORD(ICDData, cooldownGeneral, cooldownSession, cooldownBetween, tutorialRequired, generalStart,
                          generalCooldownPlaytimeRemained, tutorialCompleted)

bool ICDData::IsShowConditionsMet(float LastInterShowTime) const {
    return (!tutorialRequired || tutorialCompleted) && IsGeneralCooldownElapsed() && IsSessionCooldownElapsed() &&
           IsCooldownBetweenElapsed(LastInterShowTime);
}

bool ICDData::IsGeneralCooldownElapsed() const {
    // Compares the run's time with what was left of the cooldown, not with cooldownGeneral: with
    // 45 left, 44 seconds fail and 45 pass.
    return static_cast<float>(Time::UnscaledTime()) >= generalCooldownPlaytimeRemained &&
           (generalStart.IsUnset() || generalStart < Clock::UtcNow());
}

bool ICDData::IsSessionCooldownElapsed() const {
    return static_cast<float>(Time::UnscaledTime()) >= static_cast<float>(cooldownSession);
}

bool ICDData::IsCooldownBetweenElapsed(float LastInterShowTime) const {
    return static_cast<float>(Time::GameTime()) - LastInterShowTime > static_cast<float>(cooldownBetween);
}

ICDData ICDData::WithFallback(const ICDData& Fallback) const {
    ICDData Result = *this;
    // Both general values move together, since the remainder belongs to its cooldown. For example,
    // -1, 30, 0 with fallback 120, 20, 45 gives 120, 30, 45.
    if (cooldownGeneral < 0 && !tutorialRequired && generalStart.IsUnset()) {
        Result.cooldownGeneral = Fallback.cooldownGeneral;
        Result.generalCooldownPlaytimeRemained = Fallback.generalCooldownPlaytimeRemained;
    }
    if (cooldownSession < 0) {
        Result.cooldownSession = Fallback.cooldownSession;
    }
    if (cooldownBetween <= 0) {
        Result.cooldownBetween = Fallback.cooldownBetween;
    }
    return Result;
}

std::string ICDData::GetCampaignString(const std::string& Prefix, DateTime InstallTime) const {
    std::string Text = Prefix;
    if (cooldownGeneral >= 0) {
        Text += fmt::format("_{}", cooldownGeneral);
    } else if (!generalStart.IsUnset()) {
        // A start date is spelled as its distance from the install: one hour later gives "_3600".
        Text += fmt::format("_{}", generalStart.SecondsSince(InstallTime));
    } else if (tutorialRequired) {
        Text += "_-1";
    } else {
        Log::Error("Parsing Error! " + ToString());
        return "Error";
    }
    for (const int Cooldown : {cooldownSession, cooldownBetween}) {
        // Stops at the first negative value, because a later number would slip into the wrong
        // position and read as the session cooldown.
        if (Cooldown < 0) {
            break;
        }
        Text += fmt::format("_{}", Cooldown);
    }
    return Text;
}

std::string ICDData::ToString() const {
    return fmt::format(
        "cooldownGeneral = {}, cooldownSession = {}, cooldownBetween = {},"
        "tutorialCompleteFlag = {}, generalStart = {}, generalCooldownRemained = {}",
        cooldownGeneral, cooldownSession, cooldownBetween, tutorialCompleted,
        Larkspur::DateText::ToIso8601(generalStart), generalCooldownPlaytimeRemained);
}

}  // namespace Brenvik
