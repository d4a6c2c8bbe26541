/*
 * Converts boost types to text and boost ids to types, and reads a boost from JSON. The two texts
 * are not interchangeable: "CarnageBoost" is the id for CARNAGE, while the name "CARNAGE" is no
 * known id and would give SPEED.
 */
#include "match/boosts/FBoost.h"

#include "engine/assets/ConfigAssets.h"

namespace Gorvane {

std::string ToString(EBoostType Type) {
    switch (Type) {
        case EBoostType::SPEED:
            return "SPEED";
        case EBoostType::CARNAGE:
            return "CARNAGE";
        case EBoostType::TIME:
            return "TIME";
        case EBoostType::GROW:
            return "GROW";
    }
    // A value outside the enum, such as 7, becomes "7".
    return std::to_string(static_cast<int>(Type));
}

EBoostType GetBoostType(std::string_view UID) {
    if (UID == "CarnageBoost") {
        return EBoostType::CARNAGE;
    }
    if (UID == "AddTimeBoost") {
        return EBoostType::TIME;
    }
    return UID == "GrowBoost" ? EBoostType::GROW : EBoostType::SPEED;
}

void from_json(const Engine::Json& Source, FBoost& Value) {
    // A time boost adds this many seconds to the match clock.
    constexpr float MaxMF = 10'000;
    // The four fields are all required, and the range of MF is the same for every type.
    ENGINE_JSON_EACH(ENGINE_JSON_REQUIRED, UID, TimeLeft, MF, Type)
    Engine::ConfigAssets::RequireInRange("MF", Value.MF, 0, MaxMF);
}

}  // namespace Gorvane
