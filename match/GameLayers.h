#pragma once

#include <string_view>

// Names of the game's physics layers, for Engine::Layers.
namespace Gorvane::GameLayers {

inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view Breakable = "Breakable";
inline constexpr std::string_view Powerup = "Powerup";

}  // namespace Gorvane::GameLayers
