/*
 * Tests saved records, stored times, the visit histogram and the player's switches, all kept in
 * Prefs. A record is JSON, enciphered with a key made of a generated install id and a configured
 * suffix, and stored under its name plus "_cr". A value that cannot be read is moved to a name
 * ending in "_bak" and logged, so the next read finds nothing to complain about. The fixture
 * supplies the suffix before any record is written.
 */
#include "foundation/persistence/Persistence.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "foundation/items/ItemStore.h"
#include "foundation/persistence/XOREncryption.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Engine;
using namespace Larkspur;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const Item Gold{"Resource", "SOFT", 50};

DateTime At(int Hour, int Minute, int Second = 0) {
    return DateTime::FromParts({2024, 3, 7, Hour, Minute, Second}).value();
}

struct PersistenceTest : testing::Test, Harness {
    PersistenceTest() { AssetFiles::Override("config/Cipher.json", R"({"KeySuffix": "_123abcde!?"})"); }

    // Makes the key the way the tested code does. It is right only once a first save has created
    // the install id.
    static std::string CipherKey() { return Prefs::GetString("MB280XGHJ") + "_123abcde!?"; }
    // Enciphers raw text correctly, so that a read gets past the cipher and meets the damage in
    // the JSON itself.
    static void StoreText(const std::string& Text) {
        // This save creates the install id that CipherKey reads below.
        Persistence::SaveEncrypted("Other", 0);
        Prefs::SetString("Key_cr", XOREncryption::Encrypt(Text, CipherKey()));
    }
    // Sets the clock and reports the visit with the same moment, so the two cannot disagree.
    static void VisitAt(DateTime Now) {
        Clock::SetUtcNow(Now);
        Persistence::AddVisitedTime(Now);
    }
    static int CountVisits(int Hour) { return ParseJson(Prefs::GetString("VisitedTime"))["visitedTimes"][Hour]; }
};

}  // namespace

TEST_F(PersistenceTest, RecordIsCompactJsonUnderTheInstallKey) {
    Persistence::SaveEncrypted("Key", Gold);
    const std::string InstallId = Prefs::GetString("MB280XGHJ");
    Persistence::SaveEncrypted("Time", At(9, 5));

    EXPECT_THAT(InstallId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The second save must reuse the id, or the first record could no longer be read.
    EXPECT_EQ(Prefs::GetString("MB280XGHJ"), InstallId);
    EXPECT_EQ(XOREncryption::Decrypt(Prefs::GetString("Key_cr"), CipherKey()),
              R"({"Type":"Resource","UID":"SOFT","Amount":50,"MaxAmount":0})");
    EXPECT_EQ(XOREncryption::Decrypt(Prefs::GetString("Time_cr"), CipherKey()), R"("2024-03-07T09:05:00Z")");
    EXPECT_EQ(Persistence::FindEncrypted<DateTime>("Time"), At(9, 5));
}

TEST(Persistence, RecordsOutliveTheRunInTheDatabase) {
    const TempDirectory Folder;
    const Item Named{"Resource", "Золото \"x\"", -7, 3};
    {
        // The inner scope ends the first run before the second opens the same directory.
        const Harness FirstRun({.DataDirectory = Folder.GetPath()});
        Persistence::SaveEncrypted("Key", Named);
    }
    const Harness SecondRun({.DataDirectory = Folder.GetPath()});
    EXPECT_EQ(Persistence::FindEncrypted<Item>("Key"), Named);
    EXPECT_THAT(SecondRun.GetErrors(), IsEmpty());
}

TEST_F(PersistenceTest, AbsentOrNullRecordGivesTheDefaultSilently) {
    EXPECT_EQ(Persistence::GetEncrypted("Key", -1), -1);
    EXPECT_FALSE(Persistence::HasRecord("Key"));
    StoreText("null");
    // A record holding null counts as present, although reading it gives the default.
    EXPECT_TRUE(Persistence::HasRecord("Key"));
    EXPECT_EQ(Persistence::GetEncrypted("Key", -1), -1);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(PersistenceTest, PlainFormWinsUntilTheNextSave) {
    Persistence::SaveEncrypted("Key", 1);
    Prefs::SetString("Key", "2");
    // A plain value under the bare name is read before the enciphered one; the next save removes
    // it.
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 2);

    Persistence::SaveEncrypted("Key", 3);
    EXPECT_FALSE(Prefs::HasKey("Key"));
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 3);
}

TEST_F(PersistenceTest, NullOrCorruptPlainFormFallsBackToTheEncipheredOne) {
    Persistence::SaveEncrypted("Key", 1);
    Prefs::SetString("Key", "null");
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 1);
    Prefs::SetString("Key", "{oops");
    EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 1);
    // The one error belongs to the broken text; the null was passed over silently.
    EXPECT_THAT(GetErrors(), SizeIs(1));
    EXPECT_EQ(Prefs::GetString("Key_bak"), "{oops");
}

TEST_F(PersistenceTest, UnreadableRecordIsLoggedOnceAndMovedToABackup) {
    // The damage hits the layers in turn: Base64, JSON syntax, the record's shape, a field's type
    // and range, and very deep nesting. The last entry removes the install id, so an intact record
    // meets a different key.
    const std::function<void()> Corruptions[] = {
        [] { Prefs::SetString("Key_cr", "not base64"); },
        [] { StoreText(R"({"Type":)"); },
        [] { StoreText("[1]"); },
        [] { StoreText(R"({"Amount":"many"})"); },
        [] { StoreText(R"({"Amount":99999999999})"); },
        [] { StoreText(R"({"Amount":1e999})"); },
        [] { StoreText(std::string(100'000, '[')); },
        [] { Prefs::DeleteKey("MB280XGHJ"); },
    };
    for (const auto& Corrupt : Corruptions) {
        SCOPED_TRACE(&Corrupt - Corruptions);
        Prefs::DeleteAll();
        ClearLog();
        Persistence::SaveEncrypted("Key", Gold);
        Corrupt();
        // Read after the damage, because the backup must hold the damaged text unchanged.
        const std::string Stored = Prefs::GetString("Key_cr");

        EXPECT_EQ(Persistence::FindEncrypted<Item>("Key"), std::nullopt);
        // The second read finds the record already moved, so the log still has a single error.
        EXPECT_EQ(Persistence::FindEncrypted<Item>("Key"), std::nullopt);
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("kept as Key_cr_bak")));
        // The key suffix must not appear in the log.
        EXPECT_EQ(CountLogs("123abcde"), 0);
        EXPECT_FALSE(Prefs::HasKey("Key_cr"));
        EXPECT_EQ(Prefs::GetString("Key_cr_bak"), Stored);
    }
}

TEST_F(PersistenceTest, ARecordOfAnotherKindIsLoggedAndKeptWithItsKind) {
    for (const char* Name : {"Key", "Key_cr"}) {
        SCOPED_TRACE(Name);
        Prefs::DeleteAll();
        ClearLog();
        Persistence::SaveEncrypted("Key", Gold);
        Prefs::SetInt(Name, 7);

        // Damage to the plain name leaves the enciphered record to fall back on; damage to the
        // enciphered one leaves nothing.
        EXPECT_EQ(Persistence::FindEncrypted<Item>("Key"),
                  std::string_view(Name) == "Key" ? std::optional(Gold) : std::nullopt);
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("another kind")));
        EXPECT_EQ(Prefs::GetInt(std::string(Name) + "_bak"), 7);
        EXPECT_FALSE(Prefs::HasKey(Name));
    }
}

TEST_F(PersistenceTest, AnUnreadableInstallIdIsKeptBeforeANewOneIsMade) {
    for (const auto& Damage : std::initializer_list<std::function<void()>>{
             [] { Prefs::SetInt("MB280XGHJ", 12); }, [] { Prefs::SetFloat("MB280XGHJ", 1.5f); }}) {
        Prefs::DeleteAll();
        ClearLog();
        Damage();
        Persistence::SaveEncrypted("Key", Gold);

        EXPECT_EQ(Persistence::FindEncrypted<Item>("Key"), Gold);
        // The new id has 32 hex digits and 4 hyphens.
        EXPECT_EQ(Prefs::GetString("MB280XGHJ").size(), 36u);
        EXPECT_TRUE(Prefs::HasKey("MB280XGHJ_bak"));
        // The backup keeps its number kind, so looking it up as a string finds nothing.
        EXPECT_FALSE(Prefs::FindString("MB280XGHJ_bak"));
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("kept as MB280XGHJ_bak")));
    }
}

TEST_F(PersistenceTest, BackupsNeitherReplaceNorRepeatEachOther) {
    // The repeated "first" matches the existing backup and adds none, "second" takes the next free
    // name, and the last "first" again matches the oldest backup.
    for (const char* Text : {"first", "first", "second", "first"}) {
        Prefs::SetString("Key_cr", Text);
        Persistence::BackUpRecord("Key");
    }
    EXPECT_EQ(Prefs::GetString("Key_cr_bak"), "first");
    EXPECT_EQ(Prefs::GetString("Key_cr_bak2"), "second");
    EXPECT_FALSE(Prefs::HasKey("Key_cr_bak3"));
}

// Uses its own harness instead of the fixture, whose constructor would supply the suffix.
TEST(Persistence, RecordsAreUntouchedByARunWithoutTheCipherSetting) {
    const std::optional<std::string> BadSettings[] = {std::nullopt, "{", R"({"KeySuffix": ""})"};
    for (const auto& Setting : BadSettings) {
        Harness Run;
        Persistence::SaveEncrypted("Key", 1);

        Run.Restart();
        AssetFiles::Override("config/Cipher.json", Setting);
        EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 0);
        // This save must be refused: a record written without the proper key would replace the 1
        // read back below.
        Persistence::SaveEncrypted("Key", 2);
        EXPECT_GT(Run.CountLogs("KeySuffix setting is missing"), 0);

        // The restart ends the override, so the setting is available again.
        Run.Restart();
        EXPECT_EQ(Persistence::GetEncrypted("Key", 0), 1);
    }
}

TEST_F(PersistenceTest, MutatedRecordsNeverThrow) {
    const std::string Valid = R"({"Data":{"Resource":{"SOFT":{"Type":"Resource","UID":"SOFT","Amount":5}}}})";
    for (int Round = 0; Round < 300; ++Round) {
        std::string Text = Valid;
        Text[Random::Range(0, static_cast<int>(Text.size()))] = static_cast<char>(Random::Range(0, 256));
        Prefs::DeleteAll();
        StoreText(Text);
        // A changed byte can still leave valid JSON, so the result is left open and just the
        // absence of an exception is checked.
        EXPECT_NO_THROW(Persistence::FindEncrypted<ItemStore>("Key")) << Text;
    }
}

TEST_F(PersistenceTest, TimesAreStoredInTheirInvariantPatterns) {
    Persistence::SaveTimeToPersist("Short", At(9, 5, 7), false);
    Persistence::SaveTimeToPersist("Long", At(21, 5, 7), true);
    EXPECT_EQ(Prefs::GetString("Short"), "03/07/2024 09:05");
    EXPECT_EQ(Prefs::GetString("Long"), "03/07/2024 21:05:07");
    // The short pattern has no seconds, so the 7 is lost and 09:05:00 comes back.
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("Short", false), At(9, 5));
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("Long", true), At(21, 5, 7));
    EXPECT_TRUE(Persistence::GetTimeFromPersistByKey("Absent", true).IsUnset());
    EXPECT_THAT(GetLog(), IsEmpty());
}

TEST_F(PersistenceTest, TimeTextMustMatchExactly) {
    // Seconds in the short pattern, stray spaces, other separators, and a day, hour or year that
    // does not exist are all refused.
    for (const char* Text : {"03/07/2024 09:05:07", " 3/07/2024 09:05", "03/07/2024 09:05 ", "03-07-2024 09:05",
                             "02/30/2024 09:05", "03/07/2024 24:00", "03/07/0000 09:05"}) {
        ClearLog();
        EXPECT_TRUE(Persistence::GetTimeFromPersist(Text, false).IsUnset()) << Text;
        EXPECT_EQ(CountLogs("Error parsing Time!"), 1) << Text;
    }
}

TEST_F(PersistenceTest, VisitsCountAtMostEveryHalfHourFromTheStoredMinute) {
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    // The first visit at 09:00:50 is stored as 09:00. So 09:29:59 comes too early, while 09:30
    // counts although 29 min 10 s have really passed. An earlier time and 09:59 add nothing.
    const std::pair<DateTime, int> Visits[] = {
        {At(9, 0, 50), 1}, {At(9, 29, 59), 1}, {At(9, 30), 2}, {At(9, 0), 2}, {At(9, 59), 2},
    };
    for (const auto& [Now, Expected] : Visits) {
        VisitAt(Now);
        EXPECT_EQ(CountVisits(9), Expected);
    }
    EXPECT_FALSE(Persistence::IsFirstTimePlaying());
    // A visit that is not counted leaves the stored time alone.
    EXPECT_EQ(Persistence::GetLastActiveTime(), At(9, 30));
}

TEST_F(PersistenceTest, MostVisitedHourIsTheFirstHighestCount) {
    // Unusable text gives the default hour 11, while a readable list without a positive count
    // gives 0. In 1, 5, 2, 5 the two fives tie and the earlier hour, 1, wins.
    const std::pair<const char*, int> Cases[] = {
        {"", 11},
        {"null", 11},
        {"{broken", 11},
        {R"({"visitedTimes":[]})", 0},
        {R"({"visitedTimes":[-4]})", 0},
        {R"({"visitedTimes":[2,2,2]})", 0},
        {R"({"visitedTimes":[1,5,2,5]})", 1},
    };
    for (const auto& [Text, Hour] : Cases) {
        Prefs::SetString("VisitedTime", Text);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), Hour) << Text;
    }
}

TEST_F(PersistenceTest, ADamagedHistogramIsKeptAsideOnceAndCountingStartsAfresh) {
    for (const auto& Damage : std::initializer_list<std::function<void()>>{
             [] { Prefs::SetString("VisitedTime", "{broken"); },
             [] { Prefs::SetString("VisitedTime", R"({"visitedTimes":"many"})"); },
             [] { Prefs::SetInt("VisitedTime", 3); }}) {
        Prefs::DeleteAll();
        ClearLog();
        Damage();
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
        // The second read must add no further error, as the damaged value has been moved away.
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
        EXPECT_TRUE(Prefs::HasKey("VisitedTime_bak"));
        VisitAt(At(5, 0));
        EXPECT_EQ(CountVisits(5), 1);
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("kept as VisitedTime_bak")));
    }
}

TEST_F(PersistenceTest, ShortHistogramKeepsItsCountsAndGrowsToAWholeDay) {
    Prefs::SetString("VisitedTime", R"({"visitedTimes":[3]})");
    // Hour 23 lies beyond the one stored count, so the list has to grow before it can be counted.
    VisitAt(At(23, 0));
    EXPECT_EQ(CountVisits(0), 3);
    EXPECT_EQ(CountVisits(23), 1);
}

TEST_F(PersistenceTest, SwitchesHaveTheirOwnKeysAndDefaults) {
    struct FCase {
        const char* Key;
        int (*Get)();
        void (*Set)(int);
        int Default;
    };
    // Vibration is off until set, while sounds and music start switched on.
    for (const FCase& Case : {FCase{"VibrOnOff", Persistence::GetVibration, Persistence::SetVibration, 0},
                              FCase{"SFXOnOff", Persistence::GetSounds, Persistence::SetSounds, 1},
                              FCase{"BGMusicOnOff", Persistence::GetBGMusic, Persistence::SetBGMusic, 1}}) {
        EXPECT_EQ(Case.Get(), Case.Default) << Case.Key;
        // A value other than 0 or 1 shows that the number is stored as given.
        Case.Set(7);
        EXPECT_EQ(Prefs::GetInt(Case.Key), 7) << Case.Key;
        EXPECT_EQ(Case.Get(), 7) << Case.Key;
    }
}
