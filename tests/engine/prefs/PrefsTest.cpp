/*
 * Checks that preferences outlive restarts, a killed process, a full disk and store files that are
 * damaged or shaped otherwise. A test sets values through the static Prefs calls while a Harness
 * exists, then restarts that Harness or builds another on the same options and reads the values
 * back. StoredPrefs gives the tests a temporary folder, where the store is prefs.db and a rejected
 * one is kept with the ending .corrupt-1 and upwards. Tests that need a bad store write prefs.db
 * before a Harness opens it. Two tests fork, so that a kill or a lasting file limit strikes only
 * the child.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

using namespace std::string_literals;

struct StoredPrefs : testing::Test {
    // Runs statements on prefs.db as another program would.
    void ExecuteSql(const std::string& Sql) const {
        // Opening creates prefs.db when it is absent, so tests can also lay out a store before the
        // game has made one.
        sqlite3* Database = nullptr;
        ASSERT_EQ(sqlite3_open((Folder.GetPath() + "/prefs.db").c_str(), &Database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(Database, Sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << Sql;
        sqlite3_close(Database);
    }

    TempDirectory Folder;
    // Reads Folder while being initialised, so it must stay declared after it.
    FRuntimeOptions OnDisk{.DataDirectory = Folder.GetPath()};
};

TEST_F(StoredPrefs, EveryKindAndDeletionSurvivesARestartOnBothBackends) {
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there. The
    // quote would break SQL put together from text, and 0xff is no valid UTF-8.
    const std::string Hostile = "x'); DROP TABLE prefs; --\0\xff"s;
    for (const FRuntimeOptions& Options : {FRuntimeOptions(), OnDisk}) {
        Harness Game(Options);
        // Set before DeleteAll, so its absence after the restart shows that clearing reaches the
        // store and not just memory.
        Prefs::SetInt("Cleared", 1);
        Prefs::DeleteAll();
        // One key holds one kind: the int replaces the string, so after the restart GetString
        // finds no string and gives its default.
        Prefs::SetString("Int", "replaced by another kind");
        Prefs::SetInt("Int", -7);
        // Never read back; the empty error list below is the check. SQLite turns a bound NaN into
        // NULL, which a NOT NULL column refuses.
        Prefs::SetFloat("NotANumber", NAN);
        Prefs::SetFloat("Float", 0.1f);
        Prefs::SetString("Digits", "007");
        Prefs::SetString("Empty", "");
        Prefs::SetString(Hostile, Hostile);
        Prefs::SetInt("Deleted", 1);
        Prefs::DeleteKey("Deleted");

        Game.Restart();
        EXPECT_EQ(Prefs::GetInt("Int"), -7);
        EXPECT_EQ(Prefs::GetString("Int", "default"), "default");
        EXPECT_EQ(Prefs::GetFloat("Float"), 0.1f);
        EXPECT_EQ(Prefs::GetString("Digits"), "007");
        EXPECT_EQ(Prefs::GetString("Empty", "default"), "");
        EXPECT_EQ(Prefs::GetString(Hostile), Hostile);
        EXPECT_FALSE(Prefs::HasKey("Deleted"));
        EXPECT_FALSE(Prefs::HasKey("Cleared"));
        EXPECT_THAT(Game.GetErrors(), testing::IsEmpty());
    }
}

// Sets for ever, reporting each number once its sets have returned.
[[noreturn]] void WriteBurst(const FRuntimeOptions& Options, int Pipe) {
    Harness Game(Options);
    for (int Number = 1;; ++Number) {
        Prefs::SetInt("Single", Number);
        {
            // The batch ends with this block, before the number is reported, so a reported number
            // stands for three finished sets.
            const Prefs::Batch Together;
            Prefs::SetInt("First", Number);
            Prefs::SetInt("Second", Number);
        }
        if (write(Pipe, &Number, sizeof Number) < 0) {
            // Leaves without running destructors, so no orderly shutdown can save anything late.
            _exit(1);
        }
    }
}

TEST_F(StoredPrefs, AKilledProcessLosesNothingItHadSetAndNoBatchIsTorn) {
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    // Forked before this process has a Harness; the parent opens the store only after the child is
    // gone.
    const pid_t Child = fork();
    if (Child == 0) {
        WriteBurst(OnDisk, Pipe[1]);
    }
    // Without this the parent itself would keep the pipe open, and read would wait for ever after
    // the child's death.
    close(Pipe[1]);
    int Confirmed = 0;
    // Goes on after the kill to drain reports still in the pipe, so Confirmed may end above 300.
    // At the end of the pipe read gives 0 and leaves the last number in place.
    while (read(Pipe[0], &Confirmed, sizeof Confirmed) > 0) {
        if (Confirmed == 300) {
            kill(Child, SIGKILL);
        }
    }
    waitpid(Child, nullptr, 0);
    close(Pipe[0]);

    Harness Game(OnDisk);
    ASSERT_GE(Confirmed, 300);
    // The child may have got further than it reported: with 312 confirmed, Single may already be
    // 313.
    EXPECT_GE(Prefs::GetInt("Single"), Confirmed);
    EXPECT_GE(Prefs::GetInt("First"), Confirmed);
    // Killed between the two sets of 313, both must still read 312.
    EXPECT_EQ(Prefs::GetInt("First"), Prefs::GetInt("Second"));
    EXPECT_THAT(Game.GetErrors(), testing::IsEmpty());
}

// Every write to a file fails meanwhile.
void WhileTheDiskIsFull(const std::function<void()>& Action) {
    rlimit Usual{};
    getrlimit(RLIMIT_FSIZE, &Usual);
    // Only the soft limit drops to 0. The hard one stays, since an ordinary process could not
    // raise it again.
    const rlimit Full{0, Usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, the
    // write just fails. It is therefore ignored before the limit falls and restored after the
    // limit is lifted.
    const auto Handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &Full);
    Action();
    setrlimit(RLIMIT_FSIZE, &Usual);
    std::signal(SIGXFSZ, Handler);
}

TEST_F(StoredPrefs, FailedChangesAreLoggedAndStoredOnceTheDiskRecovers) {
    Harness Game(OnDisk);
    Prefs::SetInt("Deleted", 1);
    WhileTheDiskIsFull([] {
        // Ends inside the lambda, so the save at its end meets the full disk, and both the set and
        // the deletion are left waiting.
        const Prefs::Batch Together;
        Prefs::SetInt("WithTheNextChange", 1);
        Prefs::DeleteKey("Deleted");
    });
    Prefs::SetInt("Next", 2);
    PrefTable Stored;
    PrefKeys Misfits;
    // Reads the file through a second backend while the game still runs, so the table shows what
    // is stored, not what is in memory. The missing "Deleted" shows that the failed deletion was
    // made up for too.
    SqlitePrefsBackend::Open(Folder.GetPath(), Stored, Misfits);
    EXPECT_EQ(Stored, (PrefTable{{"WithTheNextChange", 1}, {"Next", 2}}));

    // No further change follows, so it is left to the restart to store this one.
    WhileTheDiskIsFull([] { Prefs::SetInt("AtShutdown", 3); });
    Game.Restart();
    EXPECT_EQ(Prefs::GetInt("AtShutdown"), 3);
    // One for the batch as a whole and one for AtShutdown.
    EXPECT_EQ(Game.CountLogs("Cannot save to the preference store: database or disk is full"), 2);
}

// Fills the write-ahead log, then lets no file grow; gives whether every later change was saved without an error.
[[noreturn]] void SaveWithAFullLog(const FRuntimeOptions& Options) {
    bool bSaved = false;
    {
        // Lives in a block of its own because _exit runs no destructors; this way the game also
        // shuts down under the limit.
        Harness Game(Options);
        for (int Number = 0; Number < 50; ++Number) {
            Prefs::SetString(fmt::format("Filler{}", Number), std::string(2000, 'x'));
        }
        // Taken while the game runs, since SQLite removes the log when the last connection closes.
        const auto LogSize = std::filesystem::file_size(Options.DataDirectory + "/prefs.db-wal");
        // The limit holds for each file by itself: the log cannot grow at all, while prefs.db may
        // still grow to the log's size. The hard limit falls too and cannot be raised again, hence
        // the separate process.
        const rlimit Full{LogSize, LogSize};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &Full);
        for (int Number = 0; Number < 50; ++Number) {
            Prefs::SetInt(fmt::format("After{}", Number), Number);
        }
        bSaved = Game.GetErrors().empty();
    }
    _exit(bSaved ? 0 : 1);
}

TEST_F(StoredPrefs, ALogThatFillsTheDiskIsFoldedIntoTheStoreAndSavingGoesOn) {
    const pid_t Child = fork();
    if (Child == 0) {
        SaveWithAFullLog(OnDisk);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    // A child ended by a signal has no exit status, so WIFEXITED is asked first.
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);

    Harness Game(OnDisk);
    EXPECT_EQ(Prefs::GetString("Filler0").size(), 2000u);
    EXPECT_EQ(Prefs::GetInt("After49"), 49);
}

TEST_F(StoredPrefs, ARowWhoseValueDoesNotFitItsKindIsKeptUnderABackup) {
    {
        // Closed before the SQL runs, so the rows are changed between two runs of the game.
        Harness Game(OnDisk);
        Prefs::SetString("Record", "AAECAwQF");
        Prefs::SetInt("Count", 3);
        Prefs::SetString("Kept", "as it is");
    }
    ExecuteSql(
        "UPDATE prefs SET kind = 'int' WHERE key = 'Record';"
        "UPDATE prefs SET kind = 'string' WHERE key = 'Count';"
        "INSERT INTO prefs VALUES('Large', 'int', 4294967296)");
    // The first run moves the three misfits to their _bak keys and logs each. The second finds
    // them as proper strings and logs nothing. 4294967296 is 2 to the 32nd, one more than 32 bits
    // can hold.
    for (const int Run : {1, 2}) {
        SCOPED_TRACE(Run);
        Harness Game(OnDisk);
        EXPECT_FALSE(Prefs::HasKey("Record") || Prefs::HasKey("Count") || Prefs::HasKey("Large"));
        EXPECT_EQ(Prefs::GetString("Record_bak"), "AAECAwQF");
        EXPECT_EQ(Prefs::GetString("Count_bak"), "3");
        EXPECT_EQ(Prefs::GetString("Large_bak"), "4294967296");
        EXPECT_EQ(Prefs::GetString("Kept"), "as it is");
        EXPECT_EQ(Game.CountLogs("of another kind than its own"), Run == 1 ? 3 : 0);
    }
}

TEST_F(StoredPrefs, AStoreOfTheGamesShapeIsUsedWhateverElseTheFileHolds) {
    ExecuteSql(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
        "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL);"
        "INSERT INTO prefs VALUES('Kept', 'int', 5); CREATE TABLE Notes(Text)");
    Harness Game(OnDisk);
    EXPECT_EQ(Prefs::GetInt("Kept"), 5);
    EXPECT_FALSE(std::filesystem::exists(Folder.GetPath() + "/prefs.db.corrupt-1"));
    EXPECT_THAT(Game.GetErrors(), testing::IsEmpty());
}

TEST_F(StoredPrefs, AStoreOfAnotherShapeIsKeptAsideAndAFreshOneIsMade) {
    // Left without its closing bracket, so that a shape below can add a column or go on with a
    // trigger.
    const std::string Table =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
        "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL";
    for (const std::string& Shape : std::initializer_list<std::string>{
             "CREATE TABLE prefs(key TEXT, kind TEXT, value)", Table + ", extra NOT NULL)",
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
             "CREATE TABLE Other(key, kind, value); CREATE VIEW Prefs AS SELECT * FROM Other",
             Table + "); CREATE TRIGGER Forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"}) {
        SCOPED_TRACE(Shape);
        // Empties the folder in each round, so the file set aside is corrupt-1 every time.
        std::filesystem::remove_all(Folder.GetPath());
        std::filesystem::create_directory(Folder.GetPath());
        ExecuteSql(Shape);
        Harness Game(OnDisk);
        Prefs::SetInt("Fresh", 1);
        // The second set has to replace an existing row, which needs the key to be unique.
        Prefs::SetInt("Fresh", 2);
        Game.Restart();

        EXPECT_EQ(Prefs::GetInt("Fresh"), 2);
        EXPECT_TRUE(std::filesystem::exists(Folder.GetPath() + "/prefs.db.corrupt-1"));
        // A single error after two starts: the fresh store is accepted at the restart.
        EXPECT_THAT(Game.GetErrors(), testing::ElementsAre(testing::HasSubstr("prefs table is not the one")));
    }
}

TEST_F(StoredPrefs, EachUnreadableFileIsKeptAsideAndAFreshStoreIsUsed) {
    const std::string File = Folder.GetPath() + "/prefs.db";
    for (const std::string Number : {"1", "2"}) {
        const std::string Garbage = Number + std::string(500, 'x');
        // Opening truncates the file, so the second round also wipes the good store left by the
        // first. Since corrupt-1 is then taken, the new garbage must go to corrupt-2.
        std::ofstream(File) << Garbage;
        Harness Game(OnDisk);
        Prefs::SetInt("Fresh", 1);
        Game.Restart();

        std::string Kept;
        std::ifstream(File + ".corrupt-" + Number) >> Kept;
        EXPECT_EQ(Kept, Garbage);
        EXPECT_EQ(Prefs::GetInt("Fresh"), 1);
        EXPECT_THAT(Game.GetErrors(), testing::ElementsAre(testing::HasSubstr("unreadable")));
    }
}

TEST_F(StoredPrefs, AnUnusableFolderIsLoggedAndTheRunGoesOnInMemory) {
    std::ofstream(Folder.GetPath() + "/file") << "in the way";
    // The data directory is a plain file, so no store can be made inside it.
    Harness Game({.DataDirectory = Folder.GetPath() + "/file"});
    Prefs::SetInt("Key", 1);
    EXPECT_EQ(Prefs::GetInt("Key"), 1);
    EXPECT_THAT(Game.GetErrors(), testing::ElementsAre(testing::HasSubstr("nothing will be saved")));
}

}  // namespace
}  // namespace Engine
