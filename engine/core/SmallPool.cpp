#include "engine/core/SmallPool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t Step = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t Largest = 512;
constexpr std::size_t BlockSize = 64 * 1024;

struct FFree {
    FFree* Next;
};

// Trivial, so that it is there before any static constructor allocates and after every static destructor.
struct FState {
    FFree* Lists[Largest / Step] = {};
    std::byte* Cursor = nullptr;
    std::byte* End = nullptr;
    // Each block begins with the one before it, so that a leak checker sees them all as reachable.
    void* LastBlock = nullptr;
};

constinit FState s_Pool;

std::size_t ClassBytes(std::size_t Size) {
    return (std::max<std::size_t>(Size, 1) + Step - 1) / Step * Step;
}

FFree*& ListFor(std::size_t Bytes) {
    return s_Pool.Lists[Bytes / Step - 1];
}

// Under the address sanitizer, what is not handed out reads as poisoned: only the Size bytes asked for are open.
void Open(void* Memory, std::size_t Bytes, std::size_t Size) {
    ASAN_POISON_MEMORY_REGION(Memory, Bytes);
    ASAN_UNPOISON_MEMORY_REGION(Memory, Size);
}

void* Carve(std::size_t Bytes) {
    if (static_cast<std::size_t>(s_Pool.End - s_Pool.Cursor) < Bytes) {
        auto* Block = static_cast<std::byte*>(::operator new(BlockSize));
        *reinterpret_cast<void**>(Block) = s_Pool.LastBlock;
        s_Pool.LastBlock = Block;
        s_Pool.Cursor = Block + Step;
        s_Pool.End = Block + BlockSize;
        ASAN_POISON_MEMORY_REGION(s_Pool.Cursor, s_Pool.End - s_Pool.Cursor);
    }
    return std::exchange(s_Pool.Cursor, s_Pool.Cursor + Bytes);
}

}  // namespace

void* SmallPool::Allocate(std::size_t Size) {
    if (Size > Largest) {
        return ::operator new(Size);
    }
    const std::size_t Bytes = ClassBytes(Size);
    FFree*& List = ListFor(Bytes);
    void* Taken = List;
    if (Taken) {
        ASAN_UNPOISON_MEMORY_REGION(Taken, sizeof(FFree));
        List = List->Next;
    } else {
        Taken = Carve(Bytes);
    }
    Open(Taken, Bytes, Size);
    return Taken;
}

void SmallPool::Free(void* Memory, std::size_t Size) noexcept {
    if (!Memory) {
        return;
    }
    if (Size > Largest) {
        ::operator delete(Memory, Size);
        return;
    }
    const std::size_t Bytes = ClassBytes(Size);
    FFree*& List = ListFor(Bytes);
    ASAN_UNPOISON_MEMORY_REGION(Memory, sizeof(FFree));
    List = new (Memory) FFree{List};
    ASAN_POISON_MEMORY_REGION(Memory, Bytes);
}

}  // namespace Engine
