#include "engine/assets/ConfigAssets.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace Engine {

void ConfigAssets::RequireInRange(const char* Member, double Value, double Min, double Max) {
    if (Value < Min || Value > Max) {
        ThrowMemberError(Member, fmt::format("must be from {} to {}", Min, Max).c_str());
    }
}

void ConfigAssets::Read(const std::string& Path, const std::function<void(const Json&)>& Convert) {
    const std::optional<std::string> Text = AssetFiles::Read(Path);
    if (!Text) {
        Log::Error("Asset " + Path + " is missing");
        return;
    }
    try {
        Convert(ParseJson(*Text));
    } catch (const JsonError& Error) {
        Log::Error("Asset " + Path + " is malformed: " + Error.what());
    }
}

}  // namespace Engine
