#include "app/runner/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Gorvane::App {

DataFolder::DataFolder(const std::string& Path) {
    std::error_code Ignored;  // opening the lock file reports it
    std::filesystem::create_directories(Path, Ignored);
    const std::string LockFile = Path + "/prefs.db.lock";
    // A lock needs no write access, so a lock file that another user made, or a read-only folder, does not stop a run.
    m_Lock = open(LockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_Lock < 0) {
        throw Unavailable(fmt::format("Cannot use the data folder {}: {}", Path, std::strerror(errno)));
    }
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
        const int Cause = errno;
        close(m_Lock);
        if (Cause == EWOULDBLOCK) {
            throw InUse(fmt::format("The data folder {} is in use by another run of the game", Path));
        }
        throw Unavailable(fmt::format("Cannot lock the data folder {}: {}", Path, std::strerror(Cause)));
    }
}

DataFolder::~DataFolder() {
    close(m_Lock);
}

}  // namespace Gorvane::App
