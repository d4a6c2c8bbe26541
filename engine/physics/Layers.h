#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

// A set of layers, one bit each.
using LayerMask = std::uint32_t;

// Physics layers by name. "Default" is layer 0; any other name takes the next free number when it is first used.
// The numbers belong to one run: look them up once per component, not into a static.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = ~LayerMask{0};

    // With every layer taken, a new name gives 0 and an error log.
    static int NameToLayer(std::string_view Name);
    static LayerMask GetMask(std::initializer_list<std::string_view> Names);
    static constexpr LayerMask MaskOf(int Layer) { return LayerMask{1} << Layer; }
};

}  // namespace Engine
