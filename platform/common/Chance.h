#pragma once

#include "engine/core/Random.h"

namespace Platform {

// True with the probability Rate. A certain outcome draws nothing, so it leaves the game's random sequence alone.
inline bool Chance(float Rate) {
    return Rate >= 1 || (Rate > 0 && Engine::Random::Value() < Rate);
}

}  // namespace Platform
