#pragma once

#include "engine/core/Math.h"

// The colours of whatever the scene does not colour itself.
namespace Engine::Palette {

inline constexpr Color Background{0.07f, 0.08f, 0.11f, 1};
// A shape whose material has no colour.
inline constexpr Color Surface{0.66f, 0.64f, 0.6f, 1};
// A floor whose material has no colours, in its two tones.
inline constexpr Color FloorLight{0.5f, 0.53f, 0.56f, 1};
inline constexpr Color FloorDark{0.44f, 0.47f, 0.5f, 1};
// What lies on the floor under a rounded body.
inline constexpr Color GroundShadow{0, 0, 0, 0.3f};
inline constexpr Color Eye = White;
inline constexpr Color Pupil{0.08f, 0.08f, 0.12f, 1};
// The filled part of a slider.
inline constexpr Color SliderFill{1, 0.8f, 0.22f, 1};

}  // namespace Engine::Palette
