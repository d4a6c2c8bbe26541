#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMs = 5000;

// Not an SQLite code: the file reads, but its prefs table is not this one.
constexpr int ForeignSchema = -1;

// The only schema the store accepts, as SQLite keeps its text.
constexpr const char* Schema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL)";

// Every object that belongs to the table: a view, trigger or index of its name, or another table, is not ours.
// SQLite before 3.33 knows the schema table only by its older name, and would fail a good store on the newer one.
constexpr const char* SchemaSql = "SELECT type, sql FROM sqlite_master WHERE tbl_name = 'prefs' COLLATE NOCASE";

// In WAL mode a normal commit is in the operating system's hands before it returns.
constexpr const char* JournalSql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";

// The kind column of each of PrefValue's alternatives, in their order.
constexpr const char* Kinds[] = {"int", "float", "string"};

// A busy, full or forbidden file may be perfectly good, so only these count as damage.
bool IsDamage(int Code) {
    const int Primary = Code & 0xff;
    return Code == ForeignSchema || Primary == SQLITE_NOTADB || Primary == SQLITE_CORRUPT || Primary == SQLITE_ERROR;
}

// Renames the store, with its journal files, to the first free "prefs.db.corrupt-N".
bool MoveAside(const fs::path& File, const std::string& Problem) {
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
    Log::Error(fmt::format("The preference store is unreadable ({}); kept as {}", Problem, Kept));
    return true;
}

std::string ColumnText(sqlite3_stmt* Row, int Column) {
    const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(Row, Column));
    return Bytes ? std::string(Bytes, sqlite3_column_bytes(Row, Column)) : std::string();
}

// None when the value is not of the row's kind, as only another writer than this backend could have stored it.
std::optional<PrefValue> ReadValue(sqlite3_stmt* Row) {
    const std::string Kind = ColumnText(Row, 1);
    const int Type = sqlite3_column_type(Row, 2);
    if (Kind == "int" && Type == SQLITE_INTEGER) {
        const sqlite3_int64 Value = sqlite3_column_int64(Row, 2);
        return Value >= INT_MIN && Value <= INT_MAX ? std::optional<PrefValue>(static_cast<int>(Value)) : std::nullopt;
    }
    if (Kind == "float" && (Type == SQLITE_FLOAT || Type == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(Row, 2));
    }
    if (Kind == "string" && (Type == SQLITE_TEXT || Type == SQLITE_BLOB)) {
        return ColumnText(Row, 2);
    }
    return std::nullopt;
}

int BindText(sqlite3_stmt* Statement, int Index, std::string_view Text) {
    return sqlite3_bind_text64(Statement, Index, Text.empty() ? "" : Text.data(), Text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* Statement, int Index, const PrefValue& Value) {
    if (const int* Int = std::get_if<int>(&Value)) {
        return sqlite3_bind_int(Statement, Index, *Int);
    }
    if (const float* Float = std::get_if<float>(&Value)) {
        // NaN would bind as NULL, which the table refuses, and hold up every later change.
        return sqlite3_bind_double(Statement, Index, std::isnan(*Float) ? 0 : *Float);
    }
    return BindText(Statement, Index, std::get<std::string>(Value));
}

// A full disk or a file-size limit fails a write as an I/O error; both are reported as SQLITE_FULL.
int AsFull(int Code) {
    // SQLite keeps no errno of a failed write to the log: it is read before anything else can change it.
    const int Cause = errno;
    return (Code & 0xff) == SQLITE_IOERR && (Cause == EFBIG || Cause == ENOSPC) ? SQLITE_FULL : Code;
}

// Steps a statement that gives no rows, and readies it for the next use.
int Run(sqlite3_stmt* Statement) {
    const int Code = sqlite3_step(Statement);
    sqlite3_reset(Statement);  // gives the step's code again
    return Code == SQLITE_DONE ? SQLITE_OK : Code;
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& Directory, PrefTable& Values,
                                                             PrefKeys& Misfits) {
    std::error_code Ignored;  // opening the file reports it
    fs::create_directories(Directory, Ignored);
    const fs::path File = fs::absolute(Directory / "prefs.db", Ignored);

    auto Backend = std::make_unique<SqlitePrefsBackend>();
    int Code = AsFull(Backend->Connect(File, Values, Misfits));
    if (IsDamage(Code)) {
        const std::string Problem = Backend->Describe(Code);
        Backend = std::make_unique<SqlitePrefsBackend>();
        Code = MoveAside(File, Problem) ? AsFull(Backend->Connect(File, Values, Misfits)) : Code;
    }
    if (Code == SQLITE_OK) {
        return Backend;
    }
    Log::Error(fmt::format("Cannot open {} ({}); nothing will be saved", File.string(), Backend->Describe(Code)));
    return nullptr;
}

bool SqlitePrefsBackend::Save(const PrefTable& Values, const PrefKeys& Changed) {
    int Code = Store(Values, Changed);
    if (Code == SQLITE_FULL) {
        // The write-ahead log only grows between checkpoints; folding it into the file frees its space.
        const int Folded =
            sqlite3_wal_checkpoint_v2(m_Database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        Log::Warning(Folded == SQLITE_OK
                         ? "The disk is full: the preference store's log was folded into the store to make room"
                         : fmt::format("The disk is full, and the preference store's log could not be folded "
                                       "into the store: {}",
                                       Describe(Folded)));
        Code = Store(Values, Changed);
    }
    if (Code == SQLITE_OK) {
        return true;
    }
    Log::Error(fmt::format("Cannot save to the preference store: {}", m_Failure));
    return false;
}

void SqlitePrefsBackend::FRelease::operator()(sqlite3* Database) const {
    sqlite3_close_v2(Database);
}

void SqlitePrefsBackend::FRelease::operator()(sqlite3_stmt* Statement) const {
    sqlite3_finalize(Statement);
}

int SqlitePrefsBackend::Connect(const fs::path& File, PrefTable& Values, PrefKeys& Misfits) {
    sqlite3* Database = nullptr;
    int Code = sqlite3_open_v2(File.c_str(), &Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(Database);
    if (Code == SQLITE_OK) {
        Code = sqlite3_extended_result_codes(Database, 1);
    }
    if (Code == SQLITE_OK) {
        Code = sqlite3_busy_timeout(Database, BusyTimeoutMs);
    }
    if (Code == SQLITE_OK) {
        Code = SetUp();
    }
    return Code == SQLITE_OK ? ReadAll(Values, Misfits) : Code;
}

int SqlitePrefsBackend::SetUp() {
    bool bExists = false;
    int Code = CheckSchema(bExists);
    if (Code == SQLITE_OK) {
        Code = Execute(JournalSql);
    }
    if (Code == SQLITE_OK && !bExists) {
        Code = Execute(Schema);
    }
    if (Code == SQLITE_OK) {
        Code = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", m_Write);
    }
    if (Code == SQLITE_OK) {
        Code = Prepare("DELETE FROM prefs WHERE key = ?1", m_Delete);
    }
    return Code;
}

int SqlitePrefsBackend::CheckSchema(bool& bExists) {
    FStatement Rows;
    int Code = Prepare(SchemaSql, Rows);
    bool bForeign = false;
    while (Code == SQLITE_OK && (Code = sqlite3_step(Rows.get())) == SQLITE_ROW) {
        const std::string Type = ColumnText(Rows.get(), 0);
        const bool bTable = Type == "table" && ColumnText(Rows.get(), 1) == Schema;
        // The primary key's own index is the one without a text.
        const bool bKeyIndex = Type == "index" && sqlite3_column_type(Rows.get(), 1) == SQLITE_NULL;
        bExists = bExists || bTable;
        bForeign = bForeign || (!bTable && !bKeyIndex);
        Code = SQLITE_OK;
    }
    if (Code != SQLITE_DONE) {
        return Code;
    }
    return bForeign ? ForeignSchema : SQLITE_OK;
}

int SqlitePrefsBackend::ReadAll(PrefTable& Values, PrefKeys& Misfits) {
    FStatement Rows;
    if (const int Code = Prepare("SELECT key, kind, value FROM prefs", Rows); Code != SQLITE_OK) {
        return Code;
    }
    PrefTable Read;
    PrefKeys Unfit;
    int Code = SQLITE_OK;
    while ((Code = sqlite3_step(Rows.get())) == SQLITE_ROW) {
        std::string Key = ColumnText(Rows.get(), 0);
        std::optional<PrefValue> Value = ReadValue(Rows.get());
        if (!Value) {
            Value = ColumnText(Rows.get(), 2);
            Unfit.insert(Key);
        }
        Read.insert_or_assign(std::move(Key), std::move(*Value));
    }
    if (Code != SQLITE_DONE) {
        return Code;
    }
    Values = std::move(Read);
    Misfits = std::move(Unfit);
    return SQLITE_OK;
}

int SqlitePrefsBackend::Store(const PrefTable& Values, const PrefKeys& Changed) {
    int Code = Execute("BEGIN IMMEDIATE");
    for (auto Key = Changed.begin(); Code == SQLITE_OK && Key != Changed.end(); ++Key) {
        const auto Found = Values.find(*Key);
        Code = Found == Values.end() ? Delete(*Key) : Write(*Key, Found->second);
    }
    if (Code == SQLITE_OK) {
        Code = Execute("COMMIT");
    }
    if (Code == SQLITE_OK) {
        return Code;
    }
    Code = AsFull(Code);
    m_Failure = Describe(Code);
    // A failed commit may have ended the transaction already.
    if (!sqlite3_get_autocommit(m_Database.get())) {
        Execute("ROLLBACK");
    }
    return Code;
}

int SqlitePrefsBackend::Prepare(const char* Sql, FStatement& Statement) {
    sqlite3_stmt* Prepared = nullptr;
    const int Code = sqlite3_prepare_v2(m_Database.get(), Sql, -1, &Prepared, nullptr);
    Statement.reset(Prepared);
    return Code;
}

int SqlitePrefsBackend::Execute(const char* Sql) {
    return sqlite3_exec(m_Database.get(), Sql, nullptr, nullptr, nullptr);
}

int SqlitePrefsBackend::Write(const std::string& Key, const PrefValue& Value) {
    sqlite3_stmt* Statement = m_Write.get();
    int Code = BindText(Statement, 1, Key);
    if (Code == SQLITE_OK) {
        Code = BindText(Statement, 2, Kinds[Value.index()]);
    }
    if (Code == SQLITE_OK) {
        Code = BindValue(Statement, 3, Value);
    }
    return Code == SQLITE_OK ? Run(Statement) : Code;
}

int SqlitePrefsBackend::Delete(const std::string& Key) {
    const int Code = BindText(m_Delete.get(), 1, Key);
    return Code == SQLITE_OK ? Run(m_Delete.get()) : Code;
}

std::string SqlitePrefsBackend::Describe(int Code) const {
    if (Code == ForeignSchema) {
        return "its prefs table is not the one the game makes";
    }
    if (m_Database && sqlite3_extended_errcode(m_Database.get()) == Code) {
        return sqlite3_errmsg(m_Database.get());
    }
    return sqlite3_errstr(Code);
}

}  // namespace Engine
