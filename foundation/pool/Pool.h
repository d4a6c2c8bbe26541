#pragma once

#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace Larkspur {

// The description of one pool.
struct Pool {
    // What a request does when no copy is free.
    enum class ResizePolicy {
        LIMIT = 0,  // gets nothing
        REUSE = 1,  // takes over the copy that was activated longest ago
        GROW = 2,   // makes one more copy
    };

    std::string Tag;
    // Copies are made from these in turn; each needs a PoolObject on its root.
    std::vector<Engine::Template> Prefabs;
    int Size = 0;
    ResizePolicy Resize = ResizePolicy::LIMIT;
};

}  // namespace Larkspur
