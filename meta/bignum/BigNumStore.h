#pragma once

#include "engine/core/Event.h"
#include "meta/bignum/BigNum.h"

#include <map>
#include <memory>
#include <string>

namespace Larkspur {

// Big numbers by name.
class BigNumStore {
public:
    // The stored number after the change, and the number that was added or removed.
    using OnBigNumChange = Engine::Event<const BigNum&, const BigNum&>;

    std::map<std::string, std::shared_ptr<BigNum>> BigData;
    OnBigNumChange EventOnBigNumChange;

    // The stored number itself; for a name that is not stored, a new 0 that stays outside the store.
    std::shared_ptr<BigNum> Get(const std::string& UID) const;
    // False for an empty name.
    bool Add(BigNum AddMe);
    // False, and nothing changes, unless that much is stored.
    bool Remove(BigNum RemoveMe);
    bool Has(const BigNum& Num) const;
};

}  // namespace Larkspur
