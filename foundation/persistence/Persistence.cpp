/*
 * Keeps the game's saved state in the preference store. Records pass through WriteRecord and
 * ReadRecord, which get their key from CryptoKey: a stored install id followed by a suffix from
 * the build's configuration. Records and visit counts are read with ReadText and TryRead, which
 * pass damage to ReportUnreadable, so that the bad entry is out of the way and the caller goes on
 * without it. The last active time both limits how often visits are counted and marks that the
 * game has been played.
 */
#include "foundation/persistence/Persistence.h"

#include "engine/assets/ConfigAssets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/XOREncryption.h"
#include "foundation/util/Guid.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <vector>

using namespace Engine;

namespace Larkspur {
namespace {

namespace Keys = Constants::UserPrefKeys;

constexpr char VibrationKey[] = "VibrOnOff";
constexpr char SoundsKey[] = "SFXOnOff";
constexpr char BGMusicKey[] = "BGMusicOnOff";
constexpr std::size_t CipherSuffixLength = 11;
constexpr std::size_t HoursPerDay = 24;
constexpr double MinMinutesBetweenVisits = 30;
constexpr int DefaultVisitHour = 11;

struct FCipherSettings {
    std::string KeySuffix;
};
ENGINE_DEFINE_JSON_CONFIG(FCipherSettings, KeySuffix)

// The build's share of the cipher key, read once a run.
struct CipherSuffix final : Service {
    // A missing configuration gives an empty suffix, which CryptoKey refuses for its length.
    std::string Value = ConfigAssets::Load<FCipherSettings>("Cipher").value_or(FCipherSettings()).KeySuffix;
};

// Visits by hour of the day, in local time.
struct VisitedTimesWrapper {
    std::vector<int> visitedTimes = std::vector<int>(HoursPerDay);
};
ENGINE_DEFINE_JSON_RECORD(VisitedTimesWrapper, visitedTimes)

std::string EncipheredName(const std::string& Key) {
    return Key + "_cr";
}

std::string_view TimePattern(bool bSaveSeconds) {
    return bSaveSeconds ? Persistence::DTFormatSec : Persistence::DTFormat;
}

// An empty text holds nothing worth keeping.
std::string BackUpPreference(const std::string& Name) {
    // Only a text that is present and empty is skipped. An entry of another kind has no string,
    // which is unequal to "", so it is backed up too.
    return Prefs::FindString(Name) == "" ? std::string() : Prefs::BackUp(Name);
}

// A damaged preference is set aside under a backup key, so that it reads as absent from then on.
void ReportUnreadable(const std::string& Name, std::string_view Problem) {
    std::string Kept;
    if (Prefs::FindString(Name) == "") {
        Prefs::DeleteKey(Name);
    } else {
        Kept = Prefs::SetAside(Name);
    }
    Log::Error(fmt::format("Unable to read the saved record \"{}\": {}{}", Name, Problem,
                           Kept.empty() ? "" : "; kept as " + Kept));
}

// The text under Name; none when it is absent or, reported as damage, holds another kind.
std::optional<std::string> ReadText(const std::string& Name) {
    std::optional<std::string> Text = Prefs::FindString(Name);
    // FindString gives none in both cases; HasKey tells an absent entry from one of another kind.
    if (!Text && Prefs::HasKey(Name)) {
        ReportUnreadable(Name, "it is stored as another kind");
    }
    return Text;
}

// Hands the JSON text of the preference Name to Read; false, and reported, when that fails.
bool TryRead(const std::string& Name, std::string_view Text, const std::function<void(const Json&)>& Read) {
    // Read runs inside the try as well, so well-formed JSON that does not convert to the caller's
    // type is also treated as damage.
    try {
        Read(ParseJson(Text));
        return true;
    } catch (const JsonError& Error) {
        ReportUnreadable(Name, Error.what());
        return false;
    }
}

// The saved language; none when absent or, reported as damage, none of the game's languages.
std::optional<Constants::Lang> FindLang() {
    if (!Prefs::HasKey(Keys::Lang)) {
        return std::nullopt;
    }
    // The default of -1 lies outside the range checked below, so it cannot pass for a language.
    const int Stored = Prefs::GetInt(Keys::Lang, -1);
    if (Stored < 0 || Stored >= static_cast<int>(Constants::Lang::NUM)) {
        ReportUnreadable(Keys::Lang, "it is none of the game's languages");
        return std::nullopt;
    }
    return static_cast<Constants::Lang>(Stored);
}

std::optional<VisitedTimesWrapper> LoadVisits() {
    std::optional<VisitedTimesWrapper> Visits;
    if (const std::string Text = ReadText(Keys::VisitedTime).value_or(""); !Text.empty()) {
        TryRead(Keys::VisitedTime, Text,
                [&](const Json& Source) { Visits = FromJson<std::optional<VisitedTimesWrapper>>(Source); });
    }
    return Visits;
}

}  // namespace

void Persistence::WriteRecord(const std::string& Key, const Json& Data) {
    // Opened before CryptoKey, which may store a new install id, so that this write falls into the
    // same batch as the record.
    const Prefs::Batch Batch;
    const std::optional<std::string> CipherKey = CryptoKey();
    if (!CipherKey) {
        return;
    }
    Prefs::SetString(EncipheredName(Key), XOREncryption::Encrypt(DumpJson(Data), *CipherKey));
    // ReadRecord prefers the plain form, so one left behind would hide the record just saved. It
    // goes only after the new text is set.
    if (Prefs::HasKey(Key)) {
        Prefs::DeleteKey(Key);
    }
}

// Tries the plain form, then the enciphered one. Read may run twice, first with a plain null and
// then with the deciphered JSON, so a later call must replace the earlier result. It does not run
// at all when nothing is stored.
void Persistence::ReadRecord(const std::string& Key, const FReader& Read) {
    // A plain null holds nothing, so it must not hide the enciphered form from a caller that would save over it.
    bool bHasValue = false;
    const auto ReadPlain = [&](const Json& Source) {
        bHasValue = !Source.is_null();
        Read(Source);
    };
    // Damaged plain text is reported by TryRead, and the search then goes on with the enciphered
    // form.
    if (const std::string Plain = ReadText(Key).value_or("");
        !Plain.empty() && TryRead(Key, Plain, ReadPlain) && bHasValue) {
        return;
    }
    const std::string Name = EncipheredName(Key);
    const std::string Stored = ReadText(Name).value_or("");
    // The key is fetched only when there is something to decipher, because CryptoKey stores a new
    // install id when it finds none.
    const std::optional<std::string> CipherKey = Stored.empty() ? std::nullopt : CryptoKey();
    if (!CipherKey) {
        return;
    }
    if (const std::optional<std::string> Text = XOREncryption::Decrypt(Stored, *CipherKey)) {
        TryRead(Name, *Text, Read);
    } else {
        ReportUnreadable(Name, "the text is not Base64");
    }
}

// Both parts must stay the same for as long as records exist, since a record can be read only with
// the key that wrote it. The suffix is checked first, so a bad setting ends the call before an id
// is created.
std::optional<std::string> Persistence::CryptoKey() {
    const std::string& Suffix = Services::Get<CipherSuffix>().Value;
    if (Suffix.size() != CipherSuffixLength) {
        Log::Error("The cipher's KeySuffix setting is missing or malformed: saved records are left untouched.");
        return std::nullopt;
    }
    std::string InstallId = ReadText(Keys::UserEKey).value_or("");
    if (InstallId.empty()) {
        // An unreadable id was kept aside first: the records enciphered with it are not lost for good.
        InstallId = NewGuid();
        // Stored before use: a record enciphered with an id that was not kept could not be read in
        // the next run.
        Prefs::SetString(Keys::UserEKey, InstallId);
    }
    return InstallId + Suffix;
}

bool Persistence::HasRecord(const std::string& Key) {
    return Prefs::HasKey(Key) || Prefs::HasKey(EncipheredName(Key));
}

void Persistence::BackUpRecord(const std::string& Key) {
    BackUpPreference(Key);
    BackUpPreference(EncipheredName(Key));
}

bool Persistence::IsHasSavedLang() {
    return FindLang().has_value();
}

Constants::Lang Persistence::GetLang() {
    return FindLang().value_or(Constants::Lang::en);
}

void Persistence::SetLang(Constants::Lang Language) {
    Prefs::SetInt(Keys::Lang, static_cast<int>(Language));
}

bool Persistence::IsFirstTimePlaying() {
    // AddVisitedTime writes this key when it counts a visit, so the question must be asked before
    // that.
    return !Prefs::HasKey(Keys::LastActiveTime);
}

DateTime Persistence::GetLastActiveTime() {
    return GetTimeFromPersistByKey(Keys::LastActiveTime, false);
}

void Persistence::SetLastActiveTime() {
    SaveTimeToPersist(Keys::LastActiveTime, Clock::LocalNow(), false);
}

void Persistence::AddVisitedTime(DateTime Time) {
    const DateTime LastActive = GetLastActiveTime();
    // Skipped visits do not move the saved time, so the window runs from the last counted one:
    // after 10:00, a visit at 10:20 is skipped and one at 10:30 counts. An unset time lets the
    // visit count.
    if (!LastActive.IsUnset() && Clock::LocalNow() < LastActive.AddMinutes(MinMinutesBetweenVisits)) {
        return;
    }
    VisitedTimesWrapper Visits = LoadVisits().value_or(VisitedTimesWrapper());
    // A stored list can have another length; with 24 entries, every hour from 0 to 23 is a valid
    // index, and added hours start at 0.
    Visits.visitedTimes.resize(HoursPerDay);
    int& Count = Visits.visitedTimes[Time.GetParts().Hour];
    Count = SaturatingAdd(Count, 1);

    // The count and the time belong together: a count saved without its time would let the same
    // visit be counted again.
    const Prefs::Batch Batch;
    Prefs::SetString(Keys::VisitedTime, DumpJson(Json(Visits)));
    SetLastActiveTime();
}

int Persistence::GetMostVisitedTime() {
    const std::optional<VisitedTimesWrapper> Visits = LoadVisits();
    if (!Visits) {
        return DefaultVisitHour;
    }
    // Entries past the 24th are ignored, so the result stays below 24. The earliest hour wins a
    // tie: equal highest counts at 9 and 20 give 9. An empty list gives 0.
    const auto Counts = std::views::take(Visits->visitedTimes, HoursPerDay);
    return static_cast<int>(std::ranges::max_element(Counts) - Counts.begin());
}

int Persistence::GetVibration() {
    return Prefs::GetInt(VibrationKey, 0);
}

void Persistence::SetVibration(int Value) {
    Prefs::SetInt(VibrationKey, Value);
}

int Persistence::GetSounds() {
    return Prefs::GetInt(SoundsKey, 1);
}

void Persistence::SetSounds(int Value) {
    Prefs::SetInt(SoundsKey, Value);
}

int Persistence::GetBGMusic() {
    return Prefs::GetInt(BGMusicKey, 1);
}

void Persistence::SetBGMusic(int Value) {
    Prefs::SetInt(BGMusicKey, Value);
}

// Reading needs the same bSaveSeconds as writing, because ParseExact compares lengths: "01/15/2024
// 12:00" does not match the pattern with seconds.
void Persistence::SaveTimeToPersist(std::string_view Key, DateTime DT, bool bSaveSeconds) {
    Prefs::SetString(Key, DateText::Format(DT, TimePattern(bSaveSeconds)));
}

DateTime Persistence::GetTimeFromPersistByKey(std::string_view Key, bool bSaveSeconds) {
    return GetTimeFromPersist(Prefs::GetString(Key), bSaveSeconds);
}

DateTime Persistence::GetTimeFromPersist(std::string_view DateTimeString, bool bSaveSeconds) {
    const std::optional<DateTime> Parsed = DateText::ParseExact(DateTimeString, TimePattern(bSaveSeconds));
    // An empty text gives the unset time without a log entry.
    if (!Parsed && !DateTimeString.empty()) {
        Log::Info("Error parsing Time!");
    }
    return Parsed.value_or(DateTime());
}

}  // namespace Larkspur
