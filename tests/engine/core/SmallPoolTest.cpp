/*
 * Tests pooled memory at three levels: raw blocks from SmallPool, a vector that allocates through
 * PoolAllocator, and components added to an object. The raw tests hand Free a size along with the
 * pointer, while the component tests run under the Harness, where Destroy followed by a Step ends
 * the components' lives.
 */
#include "engine/core/SmallPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/PoolAllocator.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <numeric>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {
namespace {

bool IsAligned(const void* Memory, std::size_t Alignment) {
    return reinterpret_cast<std::uintptr_t>(Memory) % Alignment == 0;
}

template <std::size_t Bytes>
class Ballast final : public Behaviour {
public:
    unsigned char Load[Bytes] = {};
};

class Aligned final : public Behaviour {
public:
    // The alignment of a member raises that of the whole class, so an Aligned object must itself
    // start at a multiple of 64.
    alignas(64) float Lane[16] = {};
};

struct FBlock {
    unsigned char* Memory;
    std::size_t Size;
};

TEST(SmallPool, BlocksOfEverySizeAreAlignedAndKeepTheirContents) {
    std::vector<FBlock> Blocks;
    for (const std::size_t Size : {1, 8, 15, 16, 17, 100, 496, 511, 512, 513, 4096}) {
        for (int Copy = 0; Copy < 3; ++Copy) {
            auto* Memory = static_cast<unsigned char*>(SmallPool::Allocate(Size));
            ASSERT_TRUE(IsAligned(Memory, __STDCPP_DEFAULT_NEW_ALIGNMENT__)) << Size;
            // The fill is the block's index; 11 sizes times 3 copies give 0 to 32, so the values
            // are distinct and fit a byte.
            std::memset(Memory, static_cast<int>(Blocks.size()), Size);
            Blocks.push_back({Memory, Size});
        }
    }
    // Checked only after the last write, so damage done by a later block shows.
    for (std::size_t Index = 0; Index < Blocks.size(); ++Index) {
        SCOPED_TRACE(Blocks[Index].Size);
        const std::vector<unsigned char> Expected(Blocks[Index].Size, static_cast<unsigned char>(Index));
        EXPECT_EQ(std::memcmp(Blocks[Index].Memory, Expected.data(), Expected.size()), 0);
    }
    for (const FBlock& Each : Blocks) {
        SmallPool::Free(Each.Memory, Each.Size);
    }
}

TEST(SmallPool, AFreedBlockServesTheNextRequestOfItsSizeAndNoOther) {
    void* Freed = SmallPool::Allocate(40);
    SmallPool::Free(Freed, 40);
    // Asked for while the freed block is still free, so it would get that block if the pool mixed
    // 100 with 40; 48 is expected to share with 40.
    void* Larger = SmallPool::Allocate(100);
    void* Same = SmallPool::Allocate(48);
    EXPECT_NE(Larger, Freed);
    EXPECT_EQ(Same, Freed);
    SmallPool::Free(Larger, 100);
    SmallPool::Free(Same, 48);
}

TEST(SmallPool, AListOnItKeepsItsItemsAsItGrowsPastThePooledSizes) {
    std::vector<int, PoolAllocator<int>> Items;
    for (int Item = 0; Item < 1000; ++Item) {
        Items.push_back(Item);
    }
    std::vector<int> Expected(1000);
    std::iota(Expected.begin(), Expected.end(), 0);
    EXPECT_TRUE(std::ranges::equal(Items, Expected));
    // This many ints need more bytes than size_t can count, so the allocator has to throw rather
    // than ask for a wrapped size.
    EXPECT_THROW(Items.get_allocator().allocate(SIZE_MAX / 2), std::bad_array_new_length);
}

struct SmallPoolObjects : testing::Test, Harness {};

TEST_F(SmallPoolObjects, ComponentsOfAnySizeAndAlignmentLiveAndDieCleanly) {
    Object& Holder = Object::Create("Holder");
    const Ref<Behaviour> Small = &Holder.AddComponent<Ballast<1>>();
    const Ref<Behaviour> Large = &Holder.AddComponent<Ballast<2000>>();
    const Aligned& Wide = Holder.AddComponent<Aligned>();
    EXPECT_TRUE(IsAligned(&Wide, 64));
    EXPECT_TRUE(IsAligned(Wide.Lane, 64));

    Object::Destroy(&Holder);
    Step();
    EXPECT_EQ(Small.Get(), nullptr);
    EXPECT_EQ(Large.Get(), nullptr);
}

TEST_F(SmallPoolObjects, TheMemoryOfADestroyedComponentIsGuardedUntilItIsReused) {
#if defined(__SANITIZE_ADDRESS__)
    Object& Holder = Object::Create("Holder");
    // A plain pointer, since a Ref would read null after the destruction; the address is only
    // looked up, never read through.
    const void* Memory = &Holder.AddComponent<Ballast<24>>();
    EXPECT_FALSE(__asan_address_is_poisoned(Memory));
    Object::Destroy(&Holder);
    Step();
    EXPECT_TRUE(__asan_address_is_poisoned(Memory));
#else
    GTEST_SKIP() << "needs the address sanitizer";
#endif
}

}  // namespace
}  // namespace Engine
