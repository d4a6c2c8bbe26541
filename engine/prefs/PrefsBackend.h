#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string>;

// Where preferences last beyond the run. Prefs serves reads from memory and passes every change on.
// This base keeps nothing: it is the in-memory backend.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    // Stores the changed keys, all or none; a key that Values lacks was deleted. False when nothing was stored.
    virtual bool Save(const PrefTable& /*Values*/, const PrefKeys& /*Changed*/) { return true; }
};

}  // namespace Engine
