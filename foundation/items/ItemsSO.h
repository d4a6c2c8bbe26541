#pragma once

#include "foundation/items/ItemWithPrice.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur {

// Config asset: a catalogue of priced items.
class ItemsSO {
public:
    ItemsSO() = default;
    // A non-empty ItemsType is forced onto every entry. Of two entries with one UID the first is used.
    explicit ItemsSO(std::vector<ItemWithPrice> Catalogue, std::string ItemsType = {});

    // The catalogue's own entry, or null.
    const ItemWithPrice* Get(std::string_view UID) const;

    std::vector<ItemWithPrice> WithCost;

protected:
    std::string OverrideItemsType;

private:
    void OnEnable();

    // Index into WithCost, by UID.
    std::map<std::string, std::size_t, std::less<>> Table;
};

ENGINE_DECLARE_JSON_CONFIG(ItemWithPrice);
ENGINE_DECLARE_JSON_CONFIG(ItemsSO);

}  // namespace Larkspur
