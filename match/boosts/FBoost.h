#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>
#include <string_view>

namespace Gorvane {

// A boost that a pick-up or the craft machine gives to a hero.
struct FBoost {
    enum class EBoostType { SPEED = 0, CARNAGE = 1, TIME = 2, GROW = 3 };

    std::string UID;
    float TimeLeft = 0;
    // The strength: a speed factor, an amount of power or seconds, by type.
    float MF = 0;
    EBoostType Type = EBoostType::SPEED;
};

using EBoostType = FBoost::EBoostType;

// The member's name, which forms pool tags and asset addresses; the number for any other value.
std::string ToString(EBoostType Type);
// The type of a boost id, compared case-sensitively; SPEED for an unknown id.
EBoostType GetBoostType(std::string_view UID);

ENGINE_DECLARE_JSON_CONFIG(FBoost);

}  // namespace Gorvane
