#include "engine/prefs/Prefs.h"

#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>
#include <fstream>

namespace Engine {
namespace {

using namespace std::string_literals;

struct StoredPrefs : testing::Test {
    TempDirectory Folder;
    FRuntimeOptions OnDisk{.DataDirectory = Folder.GetPath()};
};

TEST_F(StoredPrefs, EveryKindAndDeletionSurvivesARestartOnBothBackends) {
    const std::string Hostile = "x'); DROP TABLE prefs; --\0\xff"s;
    for (const FRuntimeOptions& Options : {FRuntimeOptions(), OnDisk}) {
        Harness Game(Options);
        Prefs::SetInt("Cleared", 1);
        Prefs::DeleteAll();
        Prefs::SetString("Int", "replaced by another kind");
        Prefs::SetInt("Int", -7);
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
            const Prefs::Batch Together;
            Prefs::SetInt("First", Number);
            Prefs::SetInt("Second", Number);
        }
        if (write(Pipe, &Number, sizeof Number) < 0) {
            _exit(1);
        }
    }
}

TEST_F(StoredPrefs, AKilledProcessLosesNothingItHadSetAndNoBatchIsTorn) {
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        WriteBurst(OnDisk, Pipe[1]);
    }
    close(Pipe[1]);
    int Confirmed = 0;
    while (read(Pipe[0], &Confirmed, sizeof Confirmed) > 0) {
        if (Confirmed == 300) {
            kill(Child, SIGKILL);
        }
    }
    waitpid(Child, nullptr, 0);
    close(Pipe[0]);

    Harness Game(OnDisk);
    ASSERT_GE(Confirmed, 300);
    EXPECT_GE(Prefs::GetInt("Single"), Confirmed);
    EXPECT_GE(Prefs::GetInt("First"), Confirmed);
    EXPECT_EQ(Prefs::GetInt("First"), Prefs::GetInt("Second"));
    EXPECT_THAT(Game.GetErrors(), testing::IsEmpty());
}

// Every write to a file fails meanwhile.
void WhileTheDiskIsFull(const std::function<void()>& Action) {
    rlimit Usual{};
    getrlimit(RLIMIT_FSIZE, &Usual);
    const rlimit Full{0, Usual.rlim_max};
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
        const Prefs::Batch Together;
        Prefs::SetInt("WithTheNextChange", 1);
        Prefs::DeleteKey("Deleted");
    });
    Prefs::SetInt("Next", 2);
    PrefTable Stored;
    SqlitePrefsBackend::Open(Folder.GetPath(), Stored);
    EXPECT_EQ(Stored, (PrefTable{{"WithTheNextChange", 1}, {"Next", 2}}));

    WhileTheDiskIsFull([] { Prefs::SetInt("AtShutdown", 3); });
    Game.Restart();
    EXPECT_EQ(Prefs::GetInt("AtShutdown"), 3);
    EXPECT_EQ(Game.CountLogs("Cannot save"), 2);
}

TEST_F(StoredPrefs, EachUnreadableFileIsKeptAsideAndAFreshStoreIsUsed) {
    const std::string File = Folder.GetPath() + "/prefs.db";
    for (const std::string Number : {"1", "2"}) {
        const std::string Garbage = Number + std::string(500, 'x');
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
    Harness Game({.DataDirectory = Folder.GetPath() + "/file"});
    Prefs::SetInt("Key", 1);
    EXPECT_EQ(Prefs::GetInt("Key"), 1);
    EXPECT_THAT(Game.GetErrors(), testing::ElementsAre(testing::HasSubstr("nothing will be saved")));
}

}  // namespace
}  // namespace Engine
