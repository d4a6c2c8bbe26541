/*
 * Keeps items in a map of maps, by type and then by UID, and reports changes through
 * EventOnItemChanged. Add and Remove change the stored amount first and raise the event after, so
 * listeners already see the new balance. Listeners may change the store in turn, so nothing after
 * an event relies on pointers found before it.
 */
#include "foundation/items/ItemStore.h"

#include "engine/assets/Json.h"
#include "engine/core/Math.h"

using namespace Engine;

namespace Larkspur {
namespace {

// The map's value, as const as the map; null for a null map and for an empty or absent key.
template <class TMap>
auto FindIn(TMap* Map, std::string_view Key) -> decltype(&Map->begin()->second) {
    // Taking null lets two lookups be chained, with a missing type falling through to a null item.
    if (!Map || Key.empty()) {
        return nullptr;
    }
    const auto Found = Map->find(Key);
    return Found == Map->end() ? nullptr : &Found->second;
}

}  // namespace

void ItemStore::Add(const Item& ItemToAdd, bool bInstant) {
    if (ItemToAdd.Type.empty() || ItemToAdd.UID.empty()) {
        return;
    }
    if (!Data) {
        Data.emplace();
    }
    // Read before the change, as ItemToAdd may be the stored item itself.
    const int Delta = ItemToAdd.Amount;
    // A new entry takes the item whole, MaxAmount included. An existing one gains only the amount:
    // 5 plus 3 becomes 8 and its MaxAmount stays.
    const auto [Entry, bNew] = (*Data)[ItemToAdd.Type].try_emplace(ItemToAdd.UID, ItemToAdd);
    Item& Stored = Entry->second;
    if (!bNew) {
        Stored.Amount = SaturatingAdd(Stored.Amount, Delta);
    }
    Announce(Stored, Delta, bInstant);
}

void ItemStore::Add(const std::vector<Item>& Items, bool bInstant) {
    for (const Item& Each : Items) {
        Add(Each, bInstant);
    }
}

ItemStore::FItemsByUID* ItemStore::Get(std::string_view Type) {
    return Data ? FindIn(&*Data, Type) : nullptr;
}

Item* ItemStore::Get(std::string_view Type, std::string_view UID) {
    return FindIn(Get(Type), UID);
}

const Item* ItemStore::Get(std::string_view Type, std::string_view UID) const {
    return Data ? FindIn(FindIn(&*Data, Type), UID) : nullptr;
}

bool ItemStore::Has(std::string_view Type, std::string_view UID, int Amount) const {
    const Item* Stored = Get(Type, UID);
    // An absent item fails even for an Amount of 0.
    return Stored && Stored->Amount >= Amount;
}

FRemoveResult ItemStore::Remove(std::string_view Type, std::string_view UID, int Amount, bool bInstant,
                                bool bRemoveIfZero) {
    // Owns copies of the names, since the caller's views may point into the entry that is dropped
    // below. For an absent item the whole Amount is what is lacking.
    Item Remained{std::string(Type), std::string(UID), Amount};
    Item* Stored = Get(Type, UID);
    if (!Stored) {
        return {false, Remained};
    }
    if (Stored->Amount < Amount) {
        // With 3 stored and 5 asked for, 2 are lacking and the 3 stay.
        Remained.Amount = SaturatingSubtract(Amount, Stored->Amount);
        return {false, Remained};
    }
    Stored->Amount = SaturatingSubtract(Stored->Amount, Amount);
    // Taken before the event, so a listener's own changes do not show in the result.
    Remained.Amount = Stored->Amount;
    Announce(*Stored, SaturatingSubtract(0, Amount), bInstant);
    if (bRemoveIfZero) {
        DropIfZero(Remained.Type, Remained.UID);
    }
    return {true, Remained};
}

FRemoveResult ItemStore::Remove(const Item& I, bool bInstant, bool bRemoveIfZero) {
    return Remove(I.Type, I.UID, I.Amount, bInstant, bRemoveIfZero);
}

std::vector<Item> ItemStore::Remove(const std::vector<Item>& ItemsToRemove, bool bRemoveIfZero) {
    std::vector<Item> RemainedItems;
    for (const Item& Each : ItemsToRemove) {
        // Results keep the order of the input. A failed removal neither stops the rest nor undoes
        // earlier ones.
        RemainedItems.push_back(Remove(Each, true, bRemoveIfZero).Remained);
    }
    return RemainedItems;
}

void ItemStore::Clear() {
    if (Data) {
        Data->clear();
    }
}

void ItemStore::Announce(Item Current, int Delta, bool bInstant) const {
    EventOnItemChanged.Raise(Current, Delta, bInstant);
}

void ItemStore::DropIfZero(const std::string& Type, const std::string& UID) {
    // Looked up afresh, because a listener may have refilled or dropped the item.
    const Item* Stored = Get(Type, UID);
    if (!Stored || Stored->Amount != 0) {
        return;
    }
    FItemsByUID& OfType = *Get(Type);
    OfType.erase(UID);
    // A type without items goes too, so that Get gives null for it and not an empty map.
    if (OfType.empty()) {
        Data->erase(Type);
    }
}

ENGINE_DEFINE_JSON_RECORD(ItemStore, Data)

}  // namespace Larkspur
