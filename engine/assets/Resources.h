#pragma once

#include <optional>
#include <string>

namespace Engine {

// Text resources: the files of assets/resources, by name without the extension (.json, .txt or .bytes).
class Resources {
public:
    // None, without a log, when there is no such resource.
    static std::optional<std::string> Load(const std::string& Name);
};

}  // namespace Engine
