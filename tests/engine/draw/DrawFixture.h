#pragma once

#include "engine/draw/SceneDrawer.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Counts the heap allocations of this thread, through the address sanitizer's hooks: a build without it counts none.
class AllocationCounter {
public:
    static bool IsAvailable();
    // From now on; the count goes on until the next start.
    static void Start();
    static int GetCount();
};

// Reads what a draw list would show.
struct DrawReader {
    FDrawList List;
    SceneDrawer Drawer;

    const FDrawList& DrawFrame() {
        Drawer.Draw(List);
        return List;
    }

    // The box around every vertex of that tint, or none.
    std::optional<FRect> BoundsOf(const Color& Tint) const;
    // The indices of the vertices of that tint, in drawing order.
    std::vector<int> VerticesOf(const Color& Tint) const;
    const FDrawText* FindText(std::string_view Content) const;
    // The batch that draws the vertex.
    const FDrawBatch* BatchOf(int Vertex) const;
};

}  // namespace Engine
