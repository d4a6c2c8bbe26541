#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A corner of a filled triangle, in screen pixels from the lower left corner.
struct FDrawVertex {
    Vec2 Position{0};
    Color Tint = White;
};

// A line or block of text laid out inside a screen rectangle.
struct FDrawText {
    std::string Content;  // UTF-8
    FRect Rect;
    float FontSize = 36;  // in screen pixels
    Color Tint = White;
    ETextAlign Align = ETextAlign::Center;
};

// A step of the picture: a run of triangles or one text, drawn inside a clip rectangle.
struct FDrawBatch {
    enum class EKind : std::uint8_t { Triangles, Text };

    EKind Kind = EKind::Triangles;
    // Triangles: the range of Indices. Text: the index into Texts, with a count of 1.
    int First = 0;
    int Count = 0;
    // Nothing outside it shows; the whole screen when there is no clip.
    FRect Clip;
};

// One frame's picture as plain data, built from the live scene and canvases without any window. Batches are drawn
// in order, each over the ones before it; a window backend submits them and tests read them.
struct FDrawList {
    Vec2 ScreenSize{0};
    Color Background = Black;
    std::vector<FDrawVertex> Vertices;
    std::vector<int> Indices;  // three for each triangle
    std::vector<FDrawText> Texts;
    std::vector<FDrawBatch> Batches;
};

}  // namespace Engine
