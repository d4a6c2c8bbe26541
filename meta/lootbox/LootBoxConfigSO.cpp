/*
 * Finds box templates by name and hands out copies, so callers can change a box without touching
 * the catalogue.
 */
#include "meta/lootbox/LootBoxConfigSO.h"

#include "engine/assets/Json.h"

#include <algorithm>
#include <cctype>

namespace Larkspur {

FLootBoxSlot LootBoxConfigSO::GetBox(std::string_view UID) const {
    // toupper needs a non-negative value, so the parameter converts plain chars to unsigned.
    const auto Upper = [](unsigned char Letter) { return std::toupper(Letter); };
    for (const FLootBox& Box : LootBoxes) {
        if (!UID.empty() && std::ranges::equal(Box.UID, UID, {}, Upper, Upper)) {
            return Box;
        }
    }
    return std::nullopt;
}

ENGINE_DEFINE_JSON_CONFIG(LootBoxConfigSO, StoreSettings, LootBoxes, GACHAData)

}  // namespace Larkspur
