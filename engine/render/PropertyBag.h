#pragma once

#include "engine/render/NameId.h"

#include <utility>
#include <vector>

namespace Engine {

// A handful of values by name. One that was never set reads as zero.
template <class T>
class PropertyBag {
public:
    T Get(NameId Name) const {
        for (const auto& [Key, Value] : m_Entries) {
            if (Key == Name) {
                return Value;
            }
        }
        return T{};
    }

    bool Has(NameId Name) const {
        for (const auto& Entry : m_Entries) {
            if (Entry.first == Name) {
                return true;
            }
        }
        return false;
    }

    // True when that changed the value.
    bool Set(NameId Name, const T& NewValue) {
        for (auto& [Key, Value] : m_Entries) {
            if (Key == Name) {
                return std::exchange(Value, NewValue) != NewValue;
            }
        }
        Add(Name, NewValue);
        return true;
    }

private:
    // Apart, so that a set of a known name stays a short loop.
    [[gnu::noinline]] void Add(NameId Name, const T& Value) { m_Entries.emplace_back(Name, Value); }

    std::vector<std::pair<NameId, T>> m_Entries;
};

}  // namespace Engine
