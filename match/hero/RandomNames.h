#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Gorvane {

// The bots' nicknames.
class RandomNames {
public:
    static const std::array<std::string_view, 469> Names;

    // Draws are independent, so two bots can share a name.
    static std::string GetName();
};

}  // namespace Gorvane
