#pragma once

#include "engine/core/Event.h"
#include "foundation/items/ItemStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Larkspur {
struct ItemWithPrice;
}

namespace Gorvane {

// The player's items, gold and rating among them. Additions save at once; payments wait for the next save.
class FInventory final : public Engine::Referent {
public:
    static constexpr const char* PlayerPrefsInventoryKey = "Inventory";

    Larkspur::ItemStore AllItems;
    // Repeats each change of a resource: the stored item, the change of its amount, and whether it is instant.
    Engine::Event<const Larkspur::Item&, int, bool> EventOnResChange;

    // Null when the record is absent or unreadable.
    static std::unique_ptr<FInventory> Load();
    static std::unique_ptr<FInventory> New();
    void Save() const;

    // Starts and ends the repeating of changes.
    void BeginPlay();
    void Dispose();

    void AddGold(int Amount);
    void AddRating(int Amount);
    // Loot boxes are not kept here.
    void Add(const Larkspur::Item& Item, bool bInstant);
    void Add(const std::vector<Larkspur::Item>& Items, bool bInstant);

    // False, with nothing taken, when the balance falls short.
    bool PayItem(int Soft);
    // Remained holds the new balance, or the shortfall.
    bool PayItem(const Larkspur::Item& ItemToPay, Larkspur::Item& Remained);
    bool BuyItem(const Larkspur::ItemWithPrice& Item, Larkspur::Item& Remained, bool bInstant);

    bool HasItem(const Larkspur::Item& ItemToCheck) const;
    bool HasItem(const std::string& UID, int Amount, const std::string& Type) const;

    // The stored items; null for one that was never added.
    const Larkspur::Item* GetUserItem(const Larkspur::Item& Proto) const;
    const Larkspur::Item* GetUserItem(const std::string& Type, const std::string& UID) const;
    const Larkspur::Item* GetSoft() const;
    const Larkspur::Item* GetRating() const;
    // The balances; 0 for an item that was never added.
    int GetSoftAmount() const;
    int GetRatingAmount() const;

private:
    void AllItems_EventOnItemChanged(const Larkspur::Item& Current, int Delta, bool bInstant);
};

}  // namespace Gorvane
