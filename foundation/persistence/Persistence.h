#pragma once

#include "engine/assets/Json.h"
#include "engine/core/DateTime.h"
#include "foundation/core/Constants.h"
#include "foundation/persistence/DateText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Larkspur {

// The game's view of the preference store: enciphered records, time stamps, the language and visit statistics.
//
// A record is its JSON, enciphered with a per-install key, under Key + "_cr". Plain JSON under Key itself is the
// older form: it is read first and removed by the next save. Without the cipher's build setting no record is written.
class Persistence {
public:
    static constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
    static constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

    template <class T>
    static void SaveEncrypted(const std::string& Key, const T& Data) {
        WriteRecord(Key, Engine::Json(Data));
    }

    // None when the record is absent, null or unreadable. An unreadable one is logged, moved to a backup key and
    // so reads as absent from then on.
    template <class T>
    static std::optional<T> FindEncrypted(const std::string& Key) {
        std::optional<T> Result;
        ReadRecord(Key, [&](const Engine::Json& Source) { Result = Engine::FromJson<std::optional<T>>(Source); });
        return Result;
    }

    template <class T>
    static T GetEncrypted(const std::string& Key, T DefaultValue) {
        return FindEncrypted<T>(Key).value_or(std::move(DefaultValue));
    }

    // Whether anything is stored for the record, readable or not.
    static bool HasRecord(const std::string& Key);
    // For a record that reads but that its owner rejects: copies it to its preference's name + "_bak" ("_bak2" and
    // so on when that holds an earlier, different backup).
    static void BackUpRecord(const std::string& Key);

    // A saved language that is none of the game's is reported, kept aside and counts as absent.
    static bool IsHasSavedLang();
    static Constants::Lang GetLang();
    static void SetLang(Constants::Lang Language);

    static bool IsFirstTimePlaying();
    // Local time of the last counted visit.
    static Engine::DateTime GetLastActiveTime();
    // Counts a visit in the hour of Time, unless the last one was counted less than half an hour ago.
    static void AddVisitedTime(Engine::DateTime Time);
    // The hour of the day with the most visits.
    static int GetMostVisitedTime();

    static int GetVibration();
    static void SetVibration(int Value);
    static int GetSounds();
    static void SetSounds(int Value);
    static int GetBGMusic();
    static void SetBGMusic(int Value);

    static void SaveTimeToPersist(std::string_view Key, Engine::DateTime DT, bool bSaveSeconds);
    // Both give the unset time for a text that is absent or does not match its pattern.
    static Engine::DateTime GetTimeFromPersistByKey(std::string_view Key, bool bSaveSeconds);
    static Engine::DateTime GetTimeFromPersist(std::string_view DateTimeString, bool bSaveSeconds);

private:
    using FReader = std::function<void(const Engine::Json&)>;

    static void WriteRecord(const std::string& Key, const Engine::Json& Data);
    static void ReadRecord(const std::string& Key, const FReader& Read);
    static std::optional<std::string> CryptoKey();
    static void SetLastActiveTime();
};

}  // namespace Larkspur
