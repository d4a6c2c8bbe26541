#pragma once

#include "match/config/FHero.h"

#include <vector>

namespace Gorvane {

// The playable heroes, in unlock order.
struct HeroesConfigSO {
    std::vector<FHero> Heroes;
};

ENGINE_DECLARE_JSON_CONFIG(HeroesConfigSO);

}  // namespace Gorvane
