/*
 * Makes a uniquely named folder with mkdtemp and deletes it recursively on destruction.
 */
#include "engine/testing/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

TempDirectory::TempDirectory() : m_Path(std::filesystem::temp_directory_path() / "gorvane-XXXXXX") {
    // Overwrites the X's in m_Path with the name it picked.
    if (!mkdtemp(m_Path.data())) {
        throw std::system_error(errno, std::generic_category(), m_Path);
    }
}

TempDirectory::~TempDirectory() {
    // Takes a failed removal as a code, not an exception.
    std::error_code Ignored;
    std::filesystem::remove_all(m_Path, Ignored);
}

}  // namespace Engine
