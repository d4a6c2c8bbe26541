#pragma once

#include <string_view>

// Names of the game's physics layers, for Engine::Layers.
namespace Gorvane::GameLayers {

inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view Breakable = "Breakable";
inline constexpr std::string_view Powerup = "Powerup";
// The triggers that bots see with.
inline constexpr std::string_view Sight = "Sight";

}  // namespace Gorvane::GameLayers
