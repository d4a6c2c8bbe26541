#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMs = 5000;

// In WAL mode a normal commit is in the operating system's hands before it returns.
constexpr const char* SetUpSql =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL)";

// A busy, full or forbidden file may be perfectly good, so only these count as damage.
bool IsDamage(int Code) {
    return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR;
}

// Renames the store, with its journal files, to the first free "prefs.db.corrupt-N".
bool MoveAside(const fs::path& File, int Code) {
    std::error_code Error;
    std::string Kept;
    for (int Number = 1; Kept.empty() || fs::exists(Kept, Error); ++Number) {
        Kept = fmt::format("{}.corrupt-{}", File.string(), Number);
    }
    fs::rename(File, Kept, Error);
    if (Error) {
        return false;
    }
    for (const char* Journal : {"-wal", "-shm"}) {
        fs::rename(File.string() + Journal, Kept + Journal, Error);
    }
    Log::Error(fmt::format("The preference store is unreadable ({}); kept as {}", sqlite3_errstr(Code), Kept));
    return true;
}

std::string ColumnText(sqlite3_stmt* Row, int Column) {
    const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(Row, Column));
    return Bytes ? std::string(Bytes, sqlite3_column_bytes(Row, Column)) : std::string();
}

PrefValue ReadValue(sqlite3_stmt* Row) {
    const std::string Kind = ColumnText(Row, 1);
    if (Kind == "int") {
        return sqlite3_column_int(Row, 2);
    }
    if (Kind == "float") {
        return static_cast<float>(sqlite3_column_double(Row, 2));
    }
    return ColumnText(Row, 2);
}

void BindText(sqlite3_stmt* Statement, int Index, std::string_view Text) {
    sqlite3_bind_text64(Statement, Index, Text.empty() ? "" : Text.data(), Text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Run(sqlite3_stmt* Statement) {
    const bool bDone = sqlite3_step(Statement) == SQLITE_DONE;
    sqlite3_reset(Statement);
    return bDone;
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& Directory, PrefTable& Values) {
    std::error_code Ignored;  // opening the file reports it
    fs::create_directories(Directory, Ignored);
    const fs::path File = fs::absolute(Directory / "prefs.db", Ignored);

    auto Backend = std::make_unique<SqlitePrefsBackend>();
    int Code = Backend->Connect(File, Values);
    if (IsDamage(Code)) {
        Backend = std::make_unique<SqlitePrefsBackend>();
        Code = MoveAside(File, Code) ? Backend->Connect(File, Values) : Code;
    }
    if (Code == SQLITE_OK) {
        return Backend;
    }
    Log::Error(fmt::format("Cannot open {} ({}); nothing will be saved", File.string(), sqlite3_errstr(Code)));
    return nullptr;
}

bool SqlitePrefsBackend::Save(const PrefTable& Values, const PrefKeys& Changed) {
    const auto Store = [&](const std::string& Key) {
        const auto Found = Values.find(Key);
        return Found == Values.end() ? Delete(Key) : Write(Key, Found->second);
    };
    if (Execute("BEGIN IMMEDIATE") && std::ranges::all_of(Changed, Store) && Execute("COMMIT")) {
        return true;
    }
    Log::Error(fmt::format("Cannot save to the preference store: {}", sqlite3_errmsg(m_Database.get())));
    Execute("ROLLBACK");
    return false;
}

void SqlitePrefsBackend::FRelease::operator()(sqlite3* Database) const {
    sqlite3_close_v2(Database);
}

void SqlitePrefsBackend::FRelease::operator()(sqlite3_stmt* Statement) const {
    sqlite3_finalize(Statement);
}

int SqlitePrefsBackend::Connect(const fs::path& File, PrefTable& Values) {
    sqlite3* Database = nullptr;
    int Code = sqlite3_open_v2(File.c_str(), &Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(Database);
    if (Code == SQLITE_OK) {
        sqlite3_busy_timeout(Database, BusyTimeoutMs);
        Code = sqlite3_exec(Database, SetUpSql, nullptr, nullptr, nullptr);
    }
    if (Code == SQLITE_OK) {
        m_Write = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        m_Delete = Prepare("DELETE FROM prefs WHERE key = ?1");
        Code = ReadAll(Values);
    }
    return Code;
}

int SqlitePrefsBackend::ReadAll(PrefTable& Values) {
    const FStatement Rows = Prepare("SELECT key, kind, value FROM prefs");
    if (!Rows) {
        return sqlite3_errcode(m_Database.get());
    }
    PrefTable Read;
    int Code = SQLITE_OK;
    while ((Code = sqlite3_step(Rows.get())) == SQLITE_ROW) {
        Read.emplace(ColumnText(Rows.get(), 0), ReadValue(Rows.get()));
    }
    if (Code != SQLITE_DONE) {
        return Code;
    }
    Values = std::move(Read);
    return SQLITE_OK;
}

SqlitePrefsBackend::FStatement SqlitePrefsBackend::Prepare(const char* Sql) {
    sqlite3_stmt* Statement = nullptr;
    sqlite3_prepare_v2(m_Database.get(), Sql, -1, &Statement, nullptr);
    return FStatement(Statement);
}

bool SqlitePrefsBackend::Execute(const char* Sql) {
    return sqlite3_exec(m_Database.get(), Sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefsBackend::Write(const std::string& Key, const PrefValue& Value) {
    sqlite3_stmt* Statement = m_Write.get();
    BindText(Statement, 1, Key);
    if (const int* Int = std::get_if<int>(&Value)) {
        BindText(Statement, 2, "int");
        sqlite3_bind_int(Statement, 3, *Int);
    } else if (const float* Float = std::get_if<float>(&Value)) {
        BindText(Statement, 2, "float");
        // NaN would bind as NULL, which the table refuses, and hold up every later change.
        sqlite3_bind_double(Statement, 3, std::isnan(*Float) ? 0 : *Float);
    } else {
        BindText(Statement, 2, "string");
        BindText(Statement, 3, std::get<std::string>(Value));
    }
    return Run(Statement);
}

bool SqlitePrefsBackend::Delete(const std::string& Key) {
    BindText(m_Delete.get(), 1, Key);
    return Run(m_Delete.get());
}

}  // namespace Engine
