/*
 * Finds boosts in the authored list by UID or at random, and returns pointers into that list,
 * which hold only while it stays unchanged.
 */
#include "match/config/BoostsConfigSO.h"

#include "engine/assets/Json.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>

namespace Gorvane {

const FBoost* BoostsConfigSO::GetBoostByUID(std::string_view UID) const {
    // The first match wins if a UID occurs twice.
    const auto Found = std::ranges::find(PossibleBoosts, UID, &FBoost::UID);
    return Found == PossibleBoosts.end() ? nullptr : &*Found;
}

const FBoost* BoostsConfigSO::GetRandomBoost() const {
    const int Index = Engine::Random::Range(0, static_cast<int>(PossibleBoosts.size()));
    return Larkspur::ExtensionMethods::FindSafe(PossibleBoosts, Index);
}

ENGINE_DEFINE_JSON_CONFIG(BoostsConfigSO, PossibleBoosts)

}  // namespace Gorvane
