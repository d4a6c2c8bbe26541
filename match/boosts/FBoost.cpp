#include "match/boosts/FBoost.h"

#include "engine/assets/Json.h"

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

ENGINE_DEFINE_JSON_CONFIG(FBoost, UID, TimeLeft, MF, Type)

}  // namespace Gorvane
