#pragma once

#include "match/boosts/FBoost.h"

#include <string_view>
#include <vector>

namespace Gorvane {

// The boosts that can appear.
struct BoostsConfigSO {
    std::vector<FBoost> PossibleBoosts;

    // Both give null when there is none.
    const FBoost* GetBoostByUID(std::string_view UID) const;
    const FBoost* GetRandomBoost() const;
};

ENGINE_DECLARE_JSON_CONFIG(BoostsConfigSO);

}  // namespace Gorvane
