#pragma once

#include "meta/gacha/GachaConfigSO.h"
#include "meta/lootbox/FLootBox.h"

#include <string_view>
#include <vector>

namespace Larkspur {

// Config asset of the loot boxes.
struct LootBoxConfigSO {
    static constexpr std::string_view SupplyBoxPrefix = "SUPPLY";

    // The layout of the slots and the opening limit.
    FLootBoxStore StoreSettings;
    // The catalogue: one template for each kind of box.
    std::vector<FLootBox> LootBoxes;
    GachaConfigSO GACHAData;

    // A copy of the first catalogue box of that name, ignoring case.
    FLootBoxSlot GetBox(std::string_view UID) const;
};

ENGINE_DECLARE_JSON_CONFIG(LootBoxConfigSO);

}  // namespace Larkspur
