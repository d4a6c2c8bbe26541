#pragma once

#include "fuzz/support/FuzzRun.h"

#include <optional>
#include <string>

namespace Fuzz {

// Boots the game and has the simulated player go through the lobby, a shortened match and its results, back to the
// lobby. Gives why the player got stuck, if it did.
std::optional<std::string> PlayThrough(FuzzRun& Run);

}  // namespace Fuzz
