#include "meta/lootbox/LootBoxConfigSO.h"

#include <algorithm>
#include <cctype>

namespace Larkspur {

FLootBoxSlot LootBoxConfigSO::GetBox(std::string_view UID) const {
    const auto Upper = [](unsigned char Letter) { return std::toupper(Letter); };
    for (const FLootBox& Box : LootBoxes) {
        if (!UID.empty() && std::ranges::equal(Box.UID, UID, {}, Upper, Upper)) {
            return Box;
        }
    }
    return std::nullopt;
}

}  // namespace Larkspur
