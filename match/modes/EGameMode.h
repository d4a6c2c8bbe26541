#pragma once

#include <string>

namespace Gorvane {

// The values are stored in the preferences and index the list of mode configs.
enum class EGameMode { DESTROY = 0, ARCADE = 1, ARENA = 2 };

// The member's name; the number for any other value.
std::string ToString(EGameMode Mode);

}  // namespace Gorvane
