#pragma once

#include "engine/core/Event.h"
#include "foundation/items/Item.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur {

// The item after the change, the signed change of its amount, and the caller's "instant" flag.
using OnItemChanged = Engine::Event<const Item&, int, bool>;

struct FRemoveResult {
    bool bRemoved = false;
    // Its amount is the new balance after a removal, and otherwise what was lacking.
    Item Remained;
};

// The player's items by type and UID. Amounts stop at the ends of their range.
class ItemStore {
public:
    using FItemsByUID = std::map<std::string, Item, std::less<>>;
    using FItemsByType = std::map<std::string, FItemsByUID, std::less<>>;

    // None until the first addition.
    std::optional<FItemsByType> Data;
    // Raised after every addition and every successful removal.
    OnItemChanged EventOnItemChanged;

    // An item without a type or a UID could never be found again, and is ignored.
    void Add(const Item& ItemToAdd, bool bInstant);
    void Add(const std::vector<Item>& Items, bool bInstant);

    // The stored objects themselves, or null.
    FItemsByUID* Get(std::string_view Type);
    Item* Get(std::string_view Type, std::string_view UID);
    Item* Get(const Item& I) { return Get(I.Type, I.UID); }
    const Item* Get(std::string_view Type, std::string_view UID) const;

    bool Has(std::string_view Type, std::string_view UID, int Amount) const;
    bool Has(const Item& I) const { return Has(I.Type, I.UID, I.Amount); }

    // All or nothing. With bRemoveIfZero an emptied item is dropped, after the event.
    FRemoveResult Remove(std::string_view Type, std::string_view UID, int Amount, bool bInstant, bool bRemoveIfZero);
    FRemoveResult Remove(const Item& I, bool bInstant, bool bRemoveIfZero);
    // Removes each item on its own, instantly, and gives each one's Remained.
    std::vector<Item> Remove(const std::vector<Item>& ItemsToRemove, bool bRemoveIfZero);

    // Raises no event.
    void Clear();

private:
    // Takes a copy, as a callback may drop the stored item.
    void Announce(Item Current, int Delta, bool bInstant) const;
    void DropIfZero(const std::string& Type, const std::string& UID);
};

ENGINE_DECLARE_JSON_RECORD(ItemStore);

}  // namespace Larkspur
