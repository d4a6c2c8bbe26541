#include "engine/assets/Resources.h"

#include "engine/assets/AssetFiles.h"

namespace Engine {

std::optional<std::string> Resources::Load(const std::string& Name) {
    for (const char* Extension : {".json", ".txt", ".bytes"}) {
        if (auto Content = AssetFiles::Read("resources/" + Name + Extension)) {
            return Content;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
