/*
 * Lets tests look into a draw list and count heap allocations. The reader's methods scan the list
 * anew at each call, finding vertices by exact colour and batches through their index ranges, so
 * they answer for whatever the list holds at that moment. Counting goes through a weakly linked
 * sanitizer hook and a counter for each thread, which has to be reset before the code to be
 * measured runs.
 */
#include "tests/engine/draw/DrawFixture.h"

#include <glm/common.hpp>

#include <algorithm>

// The address sanitizer's; null in a build without it.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*OnAllocate)(const void*, std::size_t),
                                                                       void (*OnFree)(const void*));

namespace Engine {
namespace {

thread_local int Allocations = 0;

}  // namespace

bool AllocationCounter::IsAvailable() {
    return __sanitizer_install_malloc_and_free_hooks != nullptr;
}

void AllocationCounter::Start() {
    if (IsAvailable()) {
        // The static puts the hooks in once per process, however often a count starts; a second
        // pair would count each allocation twice.
        static const bool bInstalled = __sanitizer_install_malloc_and_free_hooks(
            [](const void*, std::size_t) { ++Allocations; }, [](const void*) {});
        static_cast<void>(bInstalled);
    }
    Allocations = 0;
}

int AllocationCounter::GetCount() {
    return Allocations;
}

std::optional<FRect> DrawReader::BoundsOf(const Color& Tint) const {
    std::optional<FRect> Bounds;
    for (const int Index : VerticesOf(Tint)) {
        const Vec2 Point = List.Vertices[Index].Position;
        // The first point makes a box of no size and later ones stretch it: (1, 5) and then (4, 2)
        // give (1, 2) to (4, 5).
        Bounds = Bounds ? FRect{glm::min(Bounds->Min, Point), glm::max(Bounds->Max, Point)} : FRect{Point, Point};
    }
    return Bounds;
}

std::vector<int> DrawReader::VerticesOf(const Color& Tint) const {
    std::vector<int> Found;
    for (int Index = 0; Index < static_cast<int>(List.Vertices.size()); ++Index) {
        if (List.Vertices[Index].Tint == Tint) {
            Found.push_back(Index);
        }
    }
    return Found;
}

const FDrawText* DrawReader::FindText(std::string_view Content) const {
    const auto Found = std::ranges::find(List.Texts, Content, &FDrawText::Content);
    // Of several equal texts the first drawn is returned. The pointer goes into the list's own
    // storage, so it holds only until the texts change.
    return Found == List.Texts.end() ? nullptr : &*Found;
}

const FDrawBatch* DrawReader::BatchOf(int Vertex) const {
    for (const FDrawBatch& Batch : List.Batches) {
        if (Batch.Kind != FDrawBatch::EKind::Triangles) {
            continue;
        }
        // The batch's range counts entries of the index list, and the entries are vertex numbers,
        // so the vertex is searched for by value.
        const auto First = List.Indices.begin() + Batch.First;
        if (std::find(First, First + Batch.Count, Vertex) != First + Batch.Count) {
            return &Batch;
        }
    }
    return nullptr;
}

}  // namespace Engine
