/*
 * Runs the built executable as a child process on a temporary data directory and checks it from
 * outside, by its exit code, its printed lines and the records left in prefs.db. Start adds the
 * directory, Play also asks for JSON and expects success, and ReadRecord deciphers what was
 * stored. Several tests run the program repeatedly on one folder, so the order of their runs
 * matters. The expected codes are 0 for success, 1 for a logged error, 2 for bad arguments, 3 for
 * a folder in use and 5 for a store that cannot be used.
 */
#include "app/runner/DataFolder.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "foundation/persistence/XOREncryption.h"
#include "tests/acceptance/ProgramRun.h"

#include <elf.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::HasSubstr;
using FArguments = std::vector<std::string>;

// The shared libraries that the loader maps as a program starts: the entries of its ELF file's dynamic section.
std::vector<std::string> ReadNeededLibraries(const char* Path) {
    std::ifstream File(Path, std::ios::binary);
    const auto ReadAt = [&File](std::streamoff Offset, auto& Into) {
        File.seekg(Offset);
        File.read(reinterpret_cast<char*>(&Into), sizeof Into);
    };
    Elf64_Ehdr Header{};
    ReadAt(0, Header);
    std::vector<Elf64_Shdr> Sections(Header.e_shnum);
    for (std::size_t Index = 0; Index < Sections.size(); ++Index) {
        ReadAt(static_cast<std::streamoff>(Header.e_shoff + Index * Header.e_shentsize), Sections[Index]);
    }
    const auto Dynamic = std::ranges::find(Sections, SHT_DYNAMIC, &Elf64_Shdr::sh_type);
    if (Dynamic == Sections.end()) {
        return {};
    }
    // The sh_link of a dynamic section is the index of the string table that holds its names.
    const Elf64_Off Names = Sections.at(Dynamic->sh_link).sh_offset;
    std::vector<std::string> Needed;
    for (Elf64_Off Offset = Dynamic->sh_offset; Offset < Dynamic->sh_offset + Dynamic->sh_size;
         Offset += sizeof(Elf64_Dyn)) {
        Elf64_Dyn Entry{};
        ReadAt(static_cast<std::streamoff>(Offset), Entry);
        if (Entry.d_tag == DT_NEEDED) {
            // For DT_NEEDED, d_val is an offset into that string table, where the name ends with a
            // zero byte.
            File.seekg(static_cast<std::streamoff>(Names + Entry.d_un.d_val));
            std::getline(File, Needed.emplace_back(), '\0');
        }
    }
    return Needed;
}

// The real executable on a fresh data directory.
struct Program : testing::Test {
    ProgramRun Start(FArguments Arguments, std::optional<rlim_t> FileSizeLimit = std::nullopt) const {
        Arguments.insert(Arguments.end(), {"--data-dir", Folder.GetPath()});
        // Built in the return statement because a ProgramRun can be neither copied nor moved.
        return ProgramRun(Arguments, FileSizeLimit);
    }

    // A line for each match, then the summary.
    std::vector<Json> Play(FArguments Arguments) const {
        Arguments.push_back("--json");
        ProgramRun Run = Start(Arguments);
        EXPECT_EQ(Run.Wait(), 0) << Run.GetOutput();
        return Run.GetJsonLines();
    }

    // With no matches the summary is the only line, hence index 0.
    Json VisitLobby() const { return Play({"--matches", "0"}).at(0); }

    // Deciphered straight from prefs.db, without the game's own reader.
    Json ReadRecord(const std::string& Key) const {
        // The harness makes Prefs read this test's folder while it lives.
        const Harness Reader({.DataDirectory = Folder.GetPath()});
        const auto Suffix = ConfigAssets::Load<Json>("Cipher").value().at("KeySuffix").get<std::string>();
        // The key is a value stored beside the records, followed by the suffix from the Cipher
        // config.
        return ParseJson(
            XOREncryption::Decrypt(Prefs::GetString(Key + "_cr"), Prefs::GetString("MB280XGHJ") + Suffix).value());
    }

    TempDirectory Folder;
};

TEST(ProgramFile, StartsWithoutTheLibrariesOfTheWindowAndOfWebRequests) {
    using testing::StartsWith;
    const std::vector<std::string> Needed = ReadNeededLibraries(GORVANE_PROGRAM);
    // Also proves that the reader finds entries at all: an empty list would pass the next check.
    EXPECT_THAT(Needed, testing::Contains(StartsWith("libsqlite3.so")));
    EXPECT_THAT(Needed, testing::Each(testing::Not(testing::AnyOf(StartsWith("libSDL2"), StartsWith("libcurl")))));
}

TEST_F(Program, AMatchOfEachModeEndsUpInTheSavedRecords) {
    const std::vector<Json> Lines = Play({"--matches", "3", "--watch-ads", "0"});
    ASSERT_EQ(Lines.size(), 4u);
    const Json &Arcade = Lines[0], &Arena = Lines[1], &Destroy = Lines[2], &Summary = Lines[3];
    EXPECT_EQ(Arcade.at("mode"), "arcade");
    // Without watched ads the gold is a seventh of the power, rounded down: a power of 150 gives
    // 21.
    EXPECT_EQ(Arcade.at("gold_won"), Arcade.at("power").get<int>() / 7);
    EXPECT_GE(Arcade.at("grow_level"), 4) << "a new player's hero grows several levels in the first match";
    EXPECT_EQ(Arena.at("mode"), "arena");
    EXPECT_EQ(Arena.at("gold_won"), 0);
    EXPECT_GE(Arena.at("power"), 10) << "the player finds the generated props";
    EXPECT_EQ(Destroy.at("result"), "timeout");
    EXPECT_GT(Destroy.at("share"), 0);

    // Read from the database, so the summary is compared with what was stored and not with what
    // the program held in memory.
    const Json Profile = ReadRecord("UserData");
    EXPECT_EQ(Profile, Summary.at("profile"));
    EXPECT_EQ(Profile.at("GamesPlayed"), 3);
    EXPECT_EQ(Profile.at("BestScore_Arcade"), Arcade.at("power"));
    EXPECT_EQ(Profile.at("BestScore_Arena"), Arena.at("power"));
    EXPECT_EQ(Profile.at("BestScore_Destroy"), Destroy.at("share"));
    const Json Resources = ReadRecord("Inventory").at("Data").at("Resource");
    EXPECT_EQ(Resources.at("SOFT").at("Amount"), Summary.at("gold"));
    EXPECT_EQ(Resources.at("RATING").at("Amount"), Summary.at("rating"));
}

TEST_F(Program, ProfileInventoryAndLeagueSurviveARestartAndAnAbsencePays) {
    const Json Before = Play({"--mode", "arcade", "--matches", "3"}).back();
    const Json After = Play({"--matches", "0", "--away", "7200"}).back();
    for (const char* Kept : {"profile", "rating", "league"}) {
        EXPECT_EQ(After.at(Kept), Before.at(Kept)) << Kept;
    }
    // The real seconds between the two runs count as well.
    const int Income = After.at("offline_income");
    const int IncomeLevel = Before.at("profile").at("UnitData").at("IncomeLvl");
    // Two hours at 50 an hour for each level give 100 * level, so level 3 expects 300, give or
    // take 3. One gold for each level takes 72 seconds to earn, which is the room left for the
    // real time between the runs.
    EXPECT_NEAR(Income, 100 * IncomeLevel, IncomeLevel);
    EXPECT_EQ(After.at("gold"), Before.at("gold").get<int>() + Income);
    // The absence was paid in the run before, so a visit right after it finds nothing more.
    EXPECT_EQ(VisitLobby().at("offline_income"), 0);
}

TEST_F(Program, AKilledSessionLosesNothingItHadSaved) {
    // The kill falls at different moments after the first reported match, to catch the program at
    // different points of its play and saving.
    for (const int Milliseconds : {0, 40, 150}) {
        SCOPED_TRACE(Milliseconds);
        const Json Before = VisitLobby();
        ProgramRun Run = Start({"--json", "--mode", "arcade", "--matches", "1000"});
        // Waits until one match has been reported. Without it the kill could come before any line,
        // and back() below would have nothing to return.
        Run.ReadLine();
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
        Run.Kill();
        // Shows that the signal ended the run, and not the last of its 1000 matches.
        ASSERT_EQ(Run.Wait(), -1);
        const Json LastMatch = Run.GetJsonLines().back();

        const Json After = VisitLobby();
        // The saved score may be higher than the last one read, since another match can be saved
        // before its line is printed.
        EXPECT_GE(After.at("profile").at("BestScore_Arcade"), LastMatch.at("best_score"));
        EXPECT_GT(After.at("rating"), Before.at("rating"));
        EXPECT_EQ(ReadRecord("League_Progress"), After.at("rating"));
    }
}

TEST_F(Program, ASeedReplaysItsSession) {
    const auto FirstMatch = [this](const char* Seed) {
        // Both runs must start as a new player, or the first run's saved profile would change the
        // second.
        std::filesystem::remove_all(Folder.GetPath());
        return Play({"--matches", "1", "--seed", Seed}).at(0);
    };
    const Json Original = FirstMatch("7");
    EXPECT_EQ(FirstMatch("7"), Original);
    EXPECT_NE(FirstMatch("8"), Original);
}

TEST_F(Program, AnErrorInTheLogIsListedAndFailsTheRun) {
    // 500 letters are no SQLite database, so the store cannot be read.
    std::ofstream(Folder.GetPath() + "/prefs.db") << std::string(500, 'x');
    ProgramRun Run = Start({"--matches", "1", "--mode", "destroy"});
    EXPECT_EQ(Run.Wait(), 1);
    // The match is still played to its result; it is the logged error that turns the exit code
    // into 1.
    EXPECT_THAT(Run.GetOutput(),
                testing::AllOf(HasSubstr("% destroyed"), HasSubstr("1 x The preference store is unreadable")));
}

TEST_F(Program, BadArgumentsPlayNothing) {
    // The nan cases stand apart from the plain range cases because nan makes every ordered
    // comparison false: a check such as "below 0 or above 1" would let it through. The last seed
    // is 2 to the power of 64, one more than an unsigned 64-bit number can hold.
    for (const FArguments& Arguments : {FArguments{"--mode", "race"},
                                        {"--ad-fill", "2"},
                                        {"--matches", "-1"},
                                        {"--nonsense"},
                                        {"--away", "nan"},
                                        {"--watch-ads", "nan"},
                                        {"--ad-fill", "NaN"},
                                        {"--ad-failures", "nan"},
                                        {"--ad-early-close", "-nan"},
                                        {"--seed", "-1"},
                                        {"--seed", ""},
                                        {"--seed", "18446744073709551616"}}) {
        SCOPED_TRACE(Arguments[0] + " " + Arguments.back());
        ProgramRun Run = Start(Arguments);
        EXPECT_EQ(Run.Wait(), 2);
        EXPECT_THAT(Run.GetOutput(), HasSubstr(Arguments[0]));
    }
    // Made without Start, which would add a usable folder after the empty one.
    ProgramRun NoFolder({"--data-dir", ""});
    EXPECT_EQ(NoFolder.Wait(), 2);
    EXPECT_THAT(NoFolder.GetOutput(), testing::StartsWith("--data-dir"));
    EXPECT_EQ(Start({"--help"}).Wait(), 0);
    // None of the runs above may leave a file behind, not even a lock.
    EXPECT_TRUE(std::filesystem::is_empty(Folder.GetPath()));
}

TEST_F(Program, ASecondRunOnTheSameDataFolderIsTurnedAwayAndAKilledOneLeavesNoHold) {
    ProgramRun First = Start({"--json", "--mode", "arcade", "--matches", "1000"});
    // A reported match proves that the first run already holds the folder when the second one
    // starts.
    ASSERT_TRUE(First.ReadLine());
    ProgramRun Second = Start({"--matches", "1"});
    EXPECT_EQ(Second.Wait(), 3);
    EXPECT_EQ(Second.GetOutput(), "The data folder " + Folder.GetPath() + " is in use by another run of the game\n");

    First.Kill();
    First.Wait();
    // The visit expects exit code 0, so it passes only if the hold ended with the killed process.
    // The match reported before the kill must be in the profile.
    EXPECT_GE(VisitLobby().at("profile").at("GamesPlayed"), 1);
}

TEST_F(Program, AFolderHeldElsewhereIsLeftUntouched) {
    const App::DataFolder Held(Folder.GetPath());
    EXPECT_EQ(Start({"--matches", "1"}).Wait(), 3);
    // The one entry is the lock file that Held made; the refused run has added no store.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.GetPath()), {}), 1);
}

// Another user than the one that made the lock file, as on a folder that several share, here made read-only too.
TEST_F(Program, AFolderIsTakenWithoutWriteAccessToItsLockFile) {
    namespace fs = std::filesystem;
    {
        // Taken and released at once, so that the lock file exists before the permissions are cut.
        const App::DataFolder Made(Folder.GetPath());
    }
    fs::permissions(Folder.GetPath() + "/prefs.db.lock",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Folder.GetPath(),
                    fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    // Done in a child because the change of user cannot be taken back in the test process.
    const pid_t Child = fork();
    if (Child == 0) {
        constexpr uid_t Nobody = 65534;
        // Root passes over permission bits, so the test would prove nothing as root. The group
        // goes first: once the user has changed, setgid is no longer allowed.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            _exit(2);
        }
        try {
            const App::DataFolder Taken(Folder.GetPath());
            // Ends the child at once, without running the test framework's exit handlers or
            // flushing output copied from the parent.
            _exit(0);
        } catch (const App::DataFolder::Unavailable&) {
            _exit(1);
        }
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    // Write access comes back so that the temporary folder can be emptied and removed.
    fs::permissions(Folder.GetPath(), fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
}

TEST_F(Program, AFolderWhoseStoreCannotBeOpenedPlaysNothing) {
    // A directory in the place of the database file cannot be opened as one.
    std::filesystem::create_directory(Folder.GetPath() + "/prefs.db");
    ProgramRun Run = Start({"--matches", "1"});
    EXPECT_EQ(Run.Wait(), 5);
    EXPECT_THAT(Run.GetOutput(), testing::StartsWith("Cannot keep the player's data in " + Folder.GetPath()));
}

TEST_F(Program, NoRoomForANewStoreIsReportedLikeAFullDiskAndPlaysNothing) {
    // At a limit of 0 bytes no file can grow. Such a write raises SIGXFSZ, which by default ends
    // the process, so exit code 5 also shows that the program outlives the signal.
    ProgramRun Run = Start({"--matches", "1"}, 0);
    EXPECT_EQ(Run.Wait(), 5);
    EXPECT_THAT(Run.GetOutput(), HasSubstr("(database or disk is full)"));
}

TEST_F(Program, AFileSizeLimitIsMetByFoldingTheLogAndEveryMatchIsSaved) {
    // The 65536 bytes apply to each file by itself, not to the folder as a whole.
    ProgramRun Run = Start({"--matches", "3", "--json"}, 64 * 1024);
    EXPECT_EQ(Run.Wait(), 0) << Run.GetOutput();
    EXPECT_EQ(ReadRecord("UserData").at("GamesPlayed"), 3);
}

TEST_F(Program, DamagedRecordsFailOneRunAndAreKeptWhileTheNextRunIsClean) {
    // Creates the records that are damaged below.
    VisitLobby();
    sqlite3* Database = nullptr;
    ASSERT_EQ(sqlite3_open((Folder.GetPath() + "/prefs.db").c_str(), &Database), SQLITE_OK);
    // The good profile is first copied under a key of the test's own, to be compared with the
    // game's backup later. Then the profile gets a wrong kind, VisitedTime a text that is no time
    // and Lang the value 9.
    EXPECT_EQ(sqlite3_exec(Database,
                           "INSERT INTO prefs VALUES('UserData_cr_kept', 'string', "
                           "(SELECT value FROM prefs WHERE key = 'UserData_cr'));"
                           "UPDATE prefs SET kind = 'int' WHERE key = 'UserData_cr';"
                           "UPDATE prefs SET value = 'x' WHERE key = 'VisitedTime';"
                           "UPDATE prefs SET value = 9 WHERE key = 'Lang'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(Database);

    ProgramRun Damaged = Start({"--matches", "0"});
    EXPECT_EQ(Damaged.Wait(), 1);
    for (const char* Kept : {"UserData_cr_bak", "VisitedTime_bak", "Lang_bak"}) {
        EXPECT_THAT(Damaged.GetOutput(), HasSubstr(std::string("kept as ") + Kept));
    }
    EXPECT_EQ(ReadRecord("UserData").at("Name"), "YOU");
    {
        const Harness Reader({.DataDirectory = Folder.GetPath()});
        // Only the kind was changed, so the backup must hold the very text that was copied before.
        EXPECT_EQ(Prefs::GetString("UserData_cr_bak"), Prefs::GetString("UserData_cr_kept"));
    }
    // The check is inside Play, which expects exit code 0: the damage is reported once and not
    // again.
    VisitLobby();
}

struct FPhone {
    const char* Name;
    FArguments Arguments;
    // Whether the summary is expected to count any ads.
    bool bShowsAds;
};

// GoogleTest finds this by its name and signature. PrintToStringParamName builds the test names
// from it, so Name may hold only letters, digits and underscores.
void PrintTo(const FPhone& Phone, std::ostream* Out) {
    *Out << Phone.Name;
}

struct ProgramOnAPhone : Program, testing::WithParamInterface<FPhone> {};

TEST_P(ProgramOnAPhone, PlaysEveryModeThroughItsScreens) {
    FArguments Arguments{"--matches", "4", "--watch-ads", "1"};
    Arguments.insert(Arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const std::vector<Json> Lines = Play(Arguments);
    ASSERT_EQ(Lines.size(), 5u);
    // Without --mode the matches go through arcade, arena and destroy in turn, so index 2 is the
    // destroy match. Index 4 is the summary after four matches.
    EXPECT_GE(Lines[2].at("halftimes"), 1);
    EXPECT_EQ(Lines[4].at("profile").at("GamesPlayed"), 4);
    EXPECT_EQ(Lines[4].at("ads") > 0, GetParam().bShowsAds);
}

// The empty first argument leaves the suite's name without a prefix. By the expected values, an ad
// closed early still counts as shown, and so do ads during an offline run, while unfilled and
// failing ones do not.
INSTANTIATE_TEST_SUITE_P(, ProgramOnAPhone,
                         testing::Values(FPhone{"AdsFilled", {}, true},
                                         FPhone{"AdsUnfilled", {"--ad-fill", "0"}, false},
                                         FPhone{"AdsFailing", {"--ad-failures", "1"}, false},
                                         FPhone{"AdsClosedEarly", {"--ad-early-close", "1"}, true},
                                         FPhone{"Offline", {"--offline"}, true},
                                         FPhone{"ConsentDown", {"--consent", "error", "--language", "ru"}, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Gorvane
