#include "tests/support/SanitizerHeap.h"

// From the sanitizer's runtime; null in a build without it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Gorvane {

std::optional<std::size_t> SanitizerHeapBytes() {
    if (!__sanitizer_get_current_allocated_bytes) {
        return std::nullopt;
    }
    return __sanitizer_get_current_allocated_bytes();
}

}  // namespace Gorvane
