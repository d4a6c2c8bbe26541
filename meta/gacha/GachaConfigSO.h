#pragma once

#include "engine/assets/JsonFwd.h"
#include "foundation/items/Item.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur {

struct GachaItem {
    // Amount and MaxAmount bound, both included, the amount that a draw gives.
    Larkspur::Item Item;
    int Weight = 0;
};

struct BoxData {
    std::string BoxUID;
    std::vector<GachaItem> RewardsList;
};

struct GachaMultiBox {
    std::string UID;
    // One entry for each box to open: UID names it, and it is drawn from Amount up to, not including, MaxAmount times.
    std::vector<Item> GachaBoxes;
};

// The content of a gacha config as a plain record.
struct GachaConfig {
    std::vector<Item> MultiBoxes;
    std::vector<BoxData> Data;
};

// The first multi-box of the name; null when there is none or the name is empty.
const GachaMultiBox* FindMultiBox(const std::vector<GachaMultiBox>& MultiBoxes, std::string_view UID);

// The config asset of a Gacha. Of two boxes or multi-boxes with one name, the first counts.
struct GachaConfigSO {
    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<BoxData> Boxes;
    // Box names to their places in Boxes.
    std::map<std::string, std::size_t, std::less<>> Table;

    // Runs when the asset is read.
    void BuildTable();
    const BoxData* Get(std::string_view BoxUID) const;
    const GachaMultiBox* GetMultiBox(std::string_view UID) const { return FindMultiBox(MultiBoxes, UID); }
};

ENGINE_DECLARE_JSON_CONFIG(GachaConfigSO);

}  // namespace Larkspur
