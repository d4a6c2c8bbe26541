#pragma once

// The type and the ids of the player's resources.
namespace Gorvane::Constants::Inv {

inline constexpr const char* ResType = "Resource";
inline constexpr const char* Soft = "SOFT";
inline constexpr const char* Rating = "RATING";

}  // namespace Gorvane::Constants::Inv
