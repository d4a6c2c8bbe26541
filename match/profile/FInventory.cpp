/*
 * Keeps the player's items in one ItemStore, where gold and rating are two items of the resource
 * type. Gains go through Add, which ends by saving the game; PayItem removes without saving, so a
 * purchase is saved by the Add that follows the payment. Between BeginPlay and Dispose, changes
 * reported by the store pass through a handler that forwards those of resources to
 * EventOnResChange.
 */
#include "match/profile/FInventory.h"

#include "foundation/core/Constants.h"
#include "foundation/items/ItemWithPrice.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/instance/GameInstance.h"

namespace Gorvane {

using namespace Larkspur;
namespace Inv = Constants::Inv;

namespace {

// Lets the balance getters work before any gold or rating exists, when the lookup gives null.
int AmountOf(const Item* Stored) {
    return Stored ? Stored->Amount : 0;
}

}  // namespace

std::unique_ptr<FInventory> FInventory::Load() {
    std::optional<ItemStore> Stored = Persistence::FindEncrypted<ItemStore>(PlayerPrefsInventoryKey);
    if (!Stored) {
        return nullptr;
    }
    std::unique_ptr<FInventory> Loaded = New();
    // Only the items come from the record. The result is not subscribed to its store yet, so
    // BeginPlay still has to be called on it.
    Loaded->AllItems = std::move(*Stored);
    return Loaded;
}

std::unique_ptr<FInventory> FInventory::New() {
    return std::make_unique<FInventory>();
}

void FInventory::Save() const {
    Persistence::SaveEncrypted(PlayerPrefsInventoryKey, AllItems);
}

void FInventory::BeginPlay() {
    AllItems.EventOnItemChanged.Add(this, &FInventory::AllItems_EventOnItemChanged);
}

void FInventory::Dispose() {
    AllItems.EventOnItemChanged.Remove(this);
}

void FInventory::AddGold(int Amount) {
    Add(Item{Inv::ResType, Inv::Soft, Amount}, true);
}

void FInventory::AddRating(int Amount) {
    Add(Item{Inv::ResType, Inv::Rating, Amount}, true);
}

void FInventory::Add(const Item& Item, bool bInstant) {
    if (!ExtensionMethods::IsLootBox(Item)) {
        AllItems.Add(Item, bInstant);
    }
    // Runs for a loot box too, so the payment made in BuyItem is saved even when the store skips
    // what was bought.
    GameInstance::Save();
}

void FInventory::Add(const std::vector<Item>& Items, bool bInstant) {
    for (const Item& Each : Items) {
        // Each item takes the single-item path, so a list of five saves the game five times and an
        // empty list not at all.
        Add(Each, bInstant);
    }
}

bool FInventory::PayItem(int Soft) {
    Item Remained;
    return PayItem({Inv::ResType, Inv::Soft, Soft}, Remained);
}

bool FInventory::PayItem(const Item& ItemToPay, Item& Remained) {
    FRemoveResult Result = AllItems.Remove(ItemToPay, true, false);
    // Filled whether or not the payment went through, so a caller must look at the returned flag
    // to know which amount it holds.
    Remained = std::move(Result.Remained);
    return Result.bRemoved;
}

bool FInventory::BuyItem(const ItemWithPrice& Item, Larkspur::Item& Remained, bool bInstant) {
    // Payment comes first, so a refusal leaves the goods out of the store. Without a Cost, a
    // default Item is offered as the payment.
    if (!PayItem(Item.Cost.value_or(Larkspur::Item()), Remained)) {
        return false;
    }
    Add(Item.Data, bInstant);
    return true;
}

bool FInventory::HasItem(const Item& ItemToCheck) const {
    return AllItems.Has(ItemToCheck);
}

bool FInventory::HasItem(const std::string& UID, int Amount, const std::string& Type) const {
    return AllItems.Has(Type, UID, Amount);
}

const Item* FInventory::GetUserItem(const Item& Proto) const {
    return GetUserItem(Proto.Type, Proto.UID);
}

const Item* FInventory::GetUserItem(const std::string& Type, const std::string& UID) const {
    return AllItems.Get(Type, UID);
}

const Item* FInventory::GetSoft() const {
    return GetUserItem(Inv::ResType, Inv::Soft);
}

const Item* FInventory::GetRating() const {
    return GetUserItem(Inv::ResType, Inv::Rating);
}

int FInventory::GetSoftAmount() const {
    return AmountOf(GetSoft());
}

int FInventory::GetRatingAmount() const {
    return AmountOf(GetRating());
}

void FInventory::AllItems_EventOnItemChanged(const Item& Current, int Delta, bool bInstant) {
    if (ExtensionMethods::IsResource(Current)) {
        EventOnResChange.Raise(Current, Delta, bInstant);
    }
}

}  // namespace Gorvane
