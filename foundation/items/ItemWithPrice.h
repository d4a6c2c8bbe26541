#pragma once

#include "foundation/items/Item.h"

#include <optional>
#include <string>

namespace Larkspur {

// An item on offer and what it costs.
struct ItemWithPrice {
    Item Data;
    std::optional<Item> Cost;

    std::string ToString() const { return Data.ToString(); }
};

// These change the offered counts; the cost stays the first one's.
inline ItemWithPrice operator+(const ItemWithPrice& I1, const ItemWithPrice& I2) {
    return {I1.Data + I2.Data, I1.Cost};
}
inline ItemWithPrice operator-(const ItemWithPrice& I1, const ItemWithPrice& I2) {
    return {I1.Data - I2.Data, I1.Cost};
}

}  // namespace Larkspur
