/*
 * Hands out layer numbers as positions in one list of names that only grows, so a number stays
 * valid as long as the list lives.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct LayerTable final : Service {
    std::vector<std::string> Names{"Default"};
};

}  // namespace

int Layers::NameToLayer(std::string_view Name) {
    std::vector<std::string>& Names = Services::Get<LayerTable>().Names;
    const int Layer = static_cast<int>(std::ranges::find(Names, Name) - Names.begin());
    // A failed search gives the list's size, so 32 means that every layer is taken and this name
    // is not among them.
    if (Layer == Count) {
        Log::Error("No physics layer is left for " + std::string(Name));
        return 0;
    }
    if (Layer == std::ssize(Names)) {
        Names.emplace_back(Name);
    }
    return Layer;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> Names) {
    LayerMask Mask = 0;
    for (const std::string_view Name : Names) {
        Mask |= MaskOf(NameToLayer(Name));
    }
    return Mask;
}

}  // namespace Engine
