#pragma once

#include <string>

namespace Engine {

// A new empty folder that is removed, with its content, when this goes out of scope.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& GetPath() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace Engine
