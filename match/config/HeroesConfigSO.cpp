/*
 * Defines how the list of heroes is read from JSON.
 */
#include "match/config/HeroesConfigSO.h"

#include "engine/assets/Json.h"

namespace Gorvane {

ENGINE_DEFINE_JSON_CONFIG(HeroesConfigSO, Heroes)

}  // namespace Gorvane
