/*
 * Indexes a catalogue by UID when it is constructed, and answers lookups through that index. The
 * table holds positions, not pointers, so it stays right when the whole object is copied or moved.
 * It is not rebuilt when WithCost is changed later.
 */
#include "foundation/items/ItemsSO.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Larkspur {

ItemsSO::ItemsSO(std::vector<ItemWithPrice> Catalogue, std::string ItemsType)
    : WithCost(std::move(Catalogue)), OverrideItemsType(std::move(ItemsType)) {
    OnEnable();
}

const ItemWithPrice* ItemsSO::Get(std::string_view UID) const {
    const auto Found = Table.find(UID);
    return UID.empty() || Found == Table.end() ? nullptr : &WithCost.at(Found->second);
}

void ItemsSO::OnEnable() {
    // An empty list is only logged; every lookup then gives null.
    if (WithCost.empty()) {
        Log::Error("Empty item list!");
    }
    for (std::size_t Index = 0; Index < WithCost.size(); ++Index) {
        Item& Offered = WithCost[Index].Data;
        if (!OverrideItemsType.empty()) {
            Offered.Type = OverrideItemsType;
        }
        // emplace keeps the earlier position: for UIDs a, b, a the table holds a at 0 and b at 1.
        if (!Table.emplace(Offered.UID, Index).second) {
            Log::Error("Duplicate item in the list: " + Offered.UID);
        }
    }
}

void from_json(const Json& Source, ItemWithPrice& Value) {
    ReadRequired(Source, "Data", Value.Data);
    ReadOptional(Source, "Cost", Value.Cost);
}

void from_json(const Json& Source, ItemsSO& Value) {
    std::vector<ItemWithPrice> Catalogue;
    std::string ItemsType;
    ReadOptional(Source, "WithCost", Catalogue);
    ReadOptional(Source, "OverrideItemsType", ItemsType);
    // Goes through the constructor, which forces the type and builds the table.
    Value = ItemsSO(std::move(Catalogue), std::move(ItemsType));
}

}  // namespace Larkspur
