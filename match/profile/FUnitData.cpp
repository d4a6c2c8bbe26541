/*
 * Defines the JSON record of FUnitData from its four fields.
 */
#include "match/profile/FUnitData.h"

#include "engine/assets/Json.h"

namespace Gorvane {

ENGINE_DEFINE_JSON_RECORD(FUnitData, HeroUID, PowerLvl, SpeedLvl, IncomeLvl)

}  // namespace Gorvane
