#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

// Where preferences last beyond the run. Prefs serves reads from memory and passes every change on.
// This base keeps nothing: it is the in-memory backend.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    virtual void Write(std::string_view /*Key*/, const PrefValue& /*Value*/) {}
    virtual void Delete(std::string_view /*Key*/) {}
    virtual void DeleteAll() {}
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

}  // namespace Engine
