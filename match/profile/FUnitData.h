#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>

namespace Gorvane {

// The three lobby upgrades; each raises one level of FUnitData.
enum class ELobbyBoostType { SPEED = 0, POWER = 1, INCOME = 2 };

// The look and the levels that a hero plays with.
struct FUnitData {
    std::string HeroUID;
    // Also the hero's starting power.
    int PowerLvl = 0;
    int SpeedLvl = 0;
    int IncomeLvl = 0;

    bool operator==(const FUnitData&) const = default;
};

ENGINE_DECLARE_JSON_RECORD(FUnitData);

}  // namespace Gorvane
