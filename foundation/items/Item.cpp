/*
 * Arithmetic works on a copy of the first item, so the result keeps its Type and UID; the second's
 * are not compared.
 */
#include "foundation/items/Item.h"

#include "engine/assets/Json.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

using namespace Engine;

namespace Larkspur {

std::string Item::ToString() const {
    return fmt::format("Item: {}/{} [{}/{}]", Type, UID, Amount, MaxAmount);
}

Item operator+(Item I1, const Item& I2) {
    I1.Amount = SaturatingAdd(I1.Amount, I2.Amount);
    I1.MaxAmount = SaturatingAdd(I1.MaxAmount, I2.MaxAmount);
    return I1;
}

Item operator-(Item I1, const Item& I2) {
    // Zero is no floor here: 3 minus 5 gives -2.
    I1.Amount = SaturatingSubtract(I1.Amount, I2.Amount);
    I1.MaxAmount = SaturatingSubtract(I1.MaxAmount, I2.MaxAmount);
    return I1;
}

ENGINE_DEFINE_JSON_RECORD(Item, Type, UID, Amount, MaxAmount)

}  // namespace Larkspur
