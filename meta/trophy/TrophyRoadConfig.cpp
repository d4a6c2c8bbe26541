/*
 * Works out levels from a quadratic curve that gives the amount at which a level begins. The curve
 * yields fractions while amounts are whole, so GetLevelFor inverts the curve for a guess and then
 * corrects it against the rounded bounds of GetLevelBounds.
 */
#include "meta/trophy/TrophyRoadConfig.h"

#include "engine/assets/Json.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>
#include <limits>

namespace Larkspur {

using namespace Engine;

FLevelBounds TrophyRoadConfig::GetLevelBounds(int InLevel) const {
    const auto Level = static_cast<float>(InLevel);
    // The upper bound is computed just as the next level's lower one, so levels meet without a
    // gap.
    return {RoundToInt(Requirements.Value(Level)), RoundToInt(Requirements.Value(Level + 1))};
}

FTrophyProgress TrophyRoadConfig::GetLevelBoundsVec3(int InLevel) const {
    const FLevelBounds Bounds = GetLevelBounds(InLevel);
    return {Bounds.Lower, Bounds.Lower, Bounds.Upper};
}

// The curve's root is only a first guess: rounding moves a bound to either side of it.
int TrophyRoadConfig::GetLevelFor(int Amount, int MinLevel) const {
    const auto IsPassed = [&](int Level) {
        const int Upper = GetLevelBounds(Level).Upper;
        // Compared before rounding, so a level whose rounded bounds coincide can still be passed.
        // Where the curve is flat or falls the climb stops, which keeps the loop below from
        // running on.
        const bool bRises =
            Requirements.Value(static_cast<float>(Level) + 1) > Requirements.Value(static_cast<float>(Level));
        // An amount equal to the upper bound belongs to the next level. A bound at the int maximum
        // is never passed.
        return bRises && Upper <= Amount && Upper < std::numeric_limits<int>::max();
    };
    // If level 3 begins at 10.4, its bound rounds to 10. For an amount of 10 the root lies just
    // below 3 and the guess is 2, which the second loop raises to 3.
    int Level = std::max(MinLevel, FloorToInt(Requirements.GetPositiveRootFor(static_cast<float>(Amount))));
    while (Level > MinLevel && GetLevelBounds(Level).Lower > Amount) {
        --Level;
    }
    while (IsPassed(Level)) {
        ++Level;
    }
    return Level;
}

const Item* TrophyRoadConfig::GetRewardForLevel(int InLevelIndex) const {
    return ExtensionMethods::FindSafe(Rewards, InLevelIndex);
}

ENGINE_DEFINE_JSON_CONFIG(TrophyRoadConfig, SaveKey, Rewards, Requirements)

}  // namespace Larkspur
