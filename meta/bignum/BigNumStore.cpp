/*
 * Keeps amounts by name and raises EventOnBigNumChange after each successful change, so listeners
 * see the new amount. Entries are shared pointers, so a number obtained from Get for a stored name
 * follows later changes.
 */
#include "meta/bignum/BigNumStore.h"

#include "engine/core/Log.h"

namespace Larkspur {

std::shared_ptr<BigNum> BigNumStore::Get(const std::string& UID) const {
    const auto Found = BigData.find(UID);
    return Found == BigData.end() ? std::make_shared<BigNum>(UID) : Found->second;
}

bool BigNumStore::Add(BigNum AddMe) {
    if (AddMe.UID.empty()) {
        return false;
    }
    const std::shared_ptr<BigNum> Stored = Get(AddMe.UID);
    // For a new name this stores the very object that Get just made, so the addition below reaches
    // the store; for a known name it does nothing.
    BigData.try_emplace(AddMe.UID, Stored);
    Stored->Amount += AddMe.Amount;
    EventOnBigNumChange.Raise(*Stored, AddMe);
    return true;
}

bool BigNumStore::Remove(BigNum RemoveMe) {
    if (RemoveMe.UID.empty() || BigData.empty()) {
        return false;
    }
    const auto Found = BigData.find(RemoveMe.UID);
    if (Found == BigData.end()) {
        Engine::Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    if (!Has(RemoveMe)) {
        Engine::Log::Error("Unable remove BigNum -> the stored amount is too small!");
        return false;
    }
    Found->second->Amount -= RemoveMe.Amount;
    EventOnBigNumChange.Raise(*Found->second, RemoveMe);
    return true;
}

bool BigNumStore::Has(const BigNum& Num) const {
    const auto Found = BigData.find(Num.UID);
    // An equal amount is enough, so Remove can bring a number down to 0; its entry then stays.
    return Found != BigData.end() && Found->second->Amount >= Num.Amount;
}

}  // namespace Larkspur
