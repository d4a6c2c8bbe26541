#pragma once

#include "engine/core/Math.h"
#include "engine/render/NameId.h"

#include <cstdint>

namespace Engine {

// What a renderer's object looks like without a model: a plain form in its material's colour.
enum class EShapeKind : std::uint8_t {
    None,
    // A box of Size around Center, lit face by face.
    Box,
    // An upright rounded body: its longest side of Size is its axis, the shorter ones its width.
    Capsule,
    // A ball of the width of Size.
    Sphere,
    // A floor in the object's x/z plane, chequered by its material's "Tiling", "Color_1" and "Color_2".
    Tiles,
};

// The material properties that shapes are drawn with.
namespace ShapeMaterial {
// A shape's colour; below an alpha of 1 it is see-through. Without one it takes the palette's.
inline constexpr NameId MainColor = "_Color";
// Added to the colour, for a blink; black adds nothing.
inline constexpr NameId AddedColor = "_AddColor";
// How many tiles a floor has along its two sides, and their two colours.
inline constexpr NameId Tiling = "Tiling";
inline constexpr NameId FirstTile = "Color_1";
inline constexpr NameId SecondTile = "Color_2";
}  // namespace ShapeMaterial

// In the object's own space, so that it moves, turns and scales with it.
struct FShape {
    EShapeKind Kind = EShapeKind::None;
    Vec3 Center{0};
    Vec3 Size{1};
    // Where a capsule looks; no face is shown while it is zero.
    Vec3 Front{0};
};

}  // namespace Engine
