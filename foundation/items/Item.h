#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>

namespace Larkspur {

// A counted thing, known by its type and its id within that type: gold, rating, a loot box, a reward.
struct Item {
    std::string Type;
    std::string UID;
    int Amount = 0;
    // A second count whose meaning belongs to the item's user; Amount is not kept within it.
    int MaxAmount = 0;

    std::string ToString() const;
    bool operator==(const Item&) const = default;
};

// The first item with both counts changed by the second's. Counts stop at the ends of their range.
Item operator+(Item I1, const Item& I2);
Item operator-(Item I1, const Item& I2);

ENGINE_DECLARE_JSON_RECORD(Item);

}  // namespace Larkspur
