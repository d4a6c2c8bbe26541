#pragma once

#include <cstddef>
#include <optional>

namespace Gorvane {

// The bytes the address sanitizer counts as allocated now; nothing in a build without it.
std::optional<std::size_t> SanitizerHeapBytes();

}  // namespace Gorvane
