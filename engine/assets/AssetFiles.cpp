/*
 * Reads whole asset files as strings, with overrides in memory that win over the disk.
 */
#include "engine/assets/AssetFiles.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An entry without content makes the path read as missing, even if the file exists.
RunStatic<std::map<std::string, std::optional<std::string>>> Overrides;

bool StaysInside(const fs::path& Path) {
    // The check looks at the path's text only, so "a/../b" is refused although it would end up
    // inside, while a name such as "a..b" passes.
    return Path.is_relative() && std::ranges::find(Path, "..") == Path.end() &&
           Path.native().find('\0') == std::string::npos;
}

}  // namespace

std::optional<std::string> AssetFiles::Read(const std::string& Path) {
    // Matches the exact string, before the path check and without touching the runtime's options.
    if (const auto Found = Overrides->find(Path); Found != Overrides->end()) {
        return Found->second;
    }
    if (!StaysInside(Path)) {
        Log::Error("Refused the asset path '" + Path + "'");
        return std::nullopt;
    }
    const std::ifstream File(fs::path(Runtime::Current().GetOptions().AssetsDirectory) / Path, std::ios::binary);
    if (!File) {
        // A missing file gives no log entry, unlike a refused path.
        return std::nullopt;
    }
    std::ostringstream Content;
    // An empty file gives an empty string, not nullopt.
    Content << File.rdbuf();
    return std::move(Content).str();
}

void AssetFiles::Override(const std::string& Path, std::optional<std::string> Content) {
    Overrides->insert_or_assign(Path, std::move(Content));
    // Counts every call, also one that replaces an earlier override.
    ++s_Overrides;
}

}  // namespace Engine
