#pragma once

#include <stdexcept>
#include <string>

namespace Gorvane::App {

// The player's data folder, held by one process at a time for as long as this lives. The kernel lets go of it
// when the process ends, however it ends, so a killed run leaves no stale hold.
class DataFolder {
public:
    // Why a run cannot have its data folder.
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Another process holds the folder.
    struct InUse : Unavailable {
        using Unavailable::Unavailable;
    };

    // Takes the folder, creating it when missing. Throws InUse when another process holds it, which leaves it
    // untouched, and Unavailable when it cannot be used.
    explicit DataFolder(const std::string& Path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int m_Lock = -1;
};

}  // namespace Gorvane::App
