#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Preferences in the SQLite file prefs.db. A change that has returned survives the process being killed.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Opens or creates the store in Directory and reads it into Values. A file that is not a readable store of
    // the one table this backend makes is moved aside, never deleted, and a fresh one takes its place. A row whose
    // value does not fit its kind is read as its text and named in Misfits. Null, with an error log, when the
    // folder cannot be used at all.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& Directory, PrefTable& Values,
                                                    PrefKeys& Misfits);

    // On a full disk the write-ahead log is folded into the file and the save tried once more.
    bool Save(const PrefTable& Values, const PrefKeys& Changed) override;

private:
    struct FRelease {
        void operator()(sqlite3* Database) const;
        void operator()(sqlite3_stmt* Statement) const;
    };
    using FStatement = std::unique_ptr<sqlite3_stmt, FRelease>;

    // These give SQLite's result code, SQLITE_OK on success.
    int Connect(const std::filesystem::path& File, PrefTable& Values, PrefKeys& Misfits);
    // Checks the schema, makes the table when there is none and readies the statements.
    int SetUp();
    int CheckSchema(bool& bExists);
    int ReadAll(PrefTable& Values, PrefKeys& Misfits);
    int Store(const PrefTable& Values, const PrefKeys& Changed);
    int Prepare(const char* Sql, FStatement& Statement);
    int Execute(const char* Sql);
    int Write(const std::string& Key, const PrefValue& Value);
    int Delete(const std::string& Key);

    // What went wrong, as the connection tells it when it can.
    std::string Describe(int Code) const;

    std::unique_ptr<sqlite3, FRelease> m_Database;
    FStatement m_Write;
    FStatement m_Delete;
    // Why the last save failed, taken before the rollback clears it.
    std::string m_Failure;
};

}  // namespace Engine
