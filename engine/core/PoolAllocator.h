#pragma once

#include "engine/core/SmallPool.h"

#include <cstddef>
#include <limits>
#include <new>

namespace Engine {

// A standard allocator over the small pool, for the short lists that every object keeps. Main thread only.
template <class T>
class PoolAllocator {
public:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t Count) {
        if (Count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(SmallPool::Allocate(Count * sizeof(T)));
    }
    void deallocate(T* Memory, std::size_t Count) noexcept { SmallPool::Free(Memory, Count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine
