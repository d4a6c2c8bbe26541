#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Gorvane {

// Numbers by id. An empty id holds nothing and reads as 0.
struct Stats {
    std::map<std::string, float, std::less<>> Data;

    float Get(std::string_view UID) const;
    // Adds Delta, or with bSet stores it, and gives the new value.
    float Update(const std::string& UID, float Delta, bool bSet);
};

}  // namespace Gorvane
