#pragma once

#include <cstddef>

namespace Engine {

// Memory for the small things the engine makes and frees by the thousand with each scene (objects, components,
// liveness flags): a free list for each size, in steps of the global allocator's alignment, filled from large
// blocks that are kept for reuse. Larger sizes go to the global allocator. Main thread only.
class SmallPool {
public:
    static void* Allocate(std::size_t Size);
    // Size is the one given to Allocate.
    static void Free(void* Memory, std::size_t Size) noexcept;
};

}  // namespace Engine
