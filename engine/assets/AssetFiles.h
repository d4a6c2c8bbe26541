#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// The files under the assets folder, by relative path such as "config/Configs.json".
class AssetFiles {
public:
    // None when there is no such file. A path that could leave the folder is refused with an error log.
    static std::optional<std::string> Read(const std::string& Path);

    // Stands Content in for the file (none: the file is missing) for the rest of the run.
    static void Override(const std::string& Path, std::optional<std::string> Content);
    // Grows with every Override, so that values read from the files can tell whether they still hold.
    static std::uint64_t CountOverrides() { return s_Overrides; }

private:
    static inline std::uint64_t s_Overrides = 0;
};

}  // namespace Engine
