#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Preferences in the SQLite file prefs.db. A change that has returned survives the process being killed.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Opens or creates the store in Directory and reads it into Values. A file that is not a readable store is
    // moved aside, never deleted, and a fresh one takes its place. Null, with an error log, when the folder
    // cannot be used at all.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& Directory, PrefTable& Values);

    bool Save(const PrefTable& Values, const PrefKeys& Changed) override;

private:
    struct FRelease {
        void operator()(sqlite3* Database) const;
        void operator()(sqlite3_stmt* Statement) const;
    };
    using FStatement = std::unique_ptr<sqlite3_stmt, FRelease>;

    // Both give SQLite's result code.
    int Connect(const std::filesystem::path& File, PrefTable& Values);
    int ReadAll(PrefTable& Values);
    FStatement Prepare(const char* Sql);
    bool Execute(const char* Sql);
    bool Write(const std::string& Key, const PrefValue& Value);
    bool Delete(const std::string& Key);

    std::unique_ptr<sqlite3, FRelease> m_Database;
    FStatement m_Write;
    FStatement m_Delete;
};

}  // namespace Engine
