/*
 * Loads one language file at a time into a dictionary, from which texts are looked up by id. Init
 * picks the saved or system language, falls back to English, and then publishes this object for
 * the static GetText. ChangeLanguage runs the same load, and only after a success saves the
 * choice, refreshes the labels and raises its event. Both are routines, so their results come
 * after the call has returned.
 */
#include "foundation/locale/Locale.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/locale/LocaleData.h"
#include "foundation/locale/LocaleText.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/persistence/SaveLoadData.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/TimerFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

using namespace Engine;

namespace Larkspur {
namespace {

using Constants::Lang;

// In the order of Lang, as positions are cast to Lang and back.
constexpr std::array<std::string_view, static_cast<std::size_t>(Lang::NUM)> LanguageCodes{"en", "ru"};

// A stored value that is no language gives its number, for which there is no file.
std::string ToCode(Lang Language) {
    const int Number = static_cast<int>(Language);
    const std::string_view* Code = ExtensionMethods::FindSafe(LanguageCodes, Number);
    return Code ? std::string(*Code) : std::to_string(Number);
}

std::optional<Lang> FromCode(std::string_view Code) {
    const auto Found = std::ranges::find(LanguageCodes, Code);
    if (Found == LanguageCodes.end()) {
        return std::nullopt;
    }
    return static_cast<Lang>(Found - LanguageCodes.begin());
}

std::string_view Trim(std::string_view Text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For text that is all white space the search gives npos, and min turns that into removing
    // everything.
    Text.remove_prefix(std::min(Text.find_first_not_of(WhiteSpace), Text.size()));
    // On empty text npos + 1 wraps to 0, which gives an empty result.
    return Text.substr(0, Text.find_last_not_of(WhiteSpace) + 1);
}

// Empty when the file is missing or malformed.
LocaleData ReadLanguageFile(Lang Language) {
    const std::string Name = LocaleData{ToCode(Language)}.GetResourceName();
    try {
        return SaveLoadData::LoadObjectFromJSONRes<LocaleData>(Name).value_or(LocaleData());
    } catch (const JsonError& Error) {
        Log::Error(fmt::format("Malformed language file {}: {}", Name, Error.what()));
        return {};
    }
}

}  // namespace

std::string Locale::GetText(std::string_view SID) {
    // Until the first load has ended there is no instance, and the id itself is the text.
    return I ? I->Get(SID) : std::string(SID);
}

void Locale::Init() {
    StartRoutine(InitRoutine());
}

void Locale::ChangeLanguage(Lang NewLanguage) {
    StartRoutine(ChangeLanguageRoutine(NewLanguage));
}

std::string Locale::Get(std::string_view SID) const {
    const std::string_view Id = Trim(SID);
    // Ids are trimmed before the search, and an unknown one is returned trimmed, so a missing
    // translation shows up as its id.
    const auto Found = CurrentLocaleDictionary.find(Id);
    return Found == CurrentLocaleDictionary.end() ? std::string(Id) : Found->second;
}

void Locale::SetTimePostfixes() const {
    const std::string List = Get("SID_TIME_FORMAT");
    TimerFormat::FPostfixes Postfixes;
    // A list such as "a,b,c" gives three postfixes, in that order.
    for (const auto Postfix : std::views::split(List, ',')) {
        Postfixes.emplace_back(Postfix.begin(), Postfix.end());
    }
    TimerFormat::SetTimePostfixes(std::move(Postfixes));
}

Routine Locale::InitRoutine() {
    if (!Persistence::IsHasSavedLang()) {
        // The first run saves its choice at once, so a later change of the system language does
        // not alter it.
        Persistence::SetLang(FromCode(*Application::SystemLanguage).value_or(Lang::en));
    }
    CurrentLanguage = Persistence::GetLang();

    bool bLoaded = co_await LoadLanguage(CurrentLanguage);
    if (!bLoaded && CurrentLanguage != Lang::en) {
        Log::Error(fmt::format("Can't load locale {}. Try to load English", ToCode(CurrentLanguage)));
        bLoaded = co_await LoadLanguage(Lang::en);
    }

    // Set even when both loads failed, and before the event, so that its listeners can already
    // call GetText.
    I = this;
    SetTimePostfixes();
    OnInitDone.Raise(bLoaded);
}

Routine Locale::ChangeLanguageRoutine(Lang NewLanguage) {
    const bool bLoaded = co_await LoadLanguage(NewLanguage);
    // After a failure the dictionary, the saved language and the labels stay as they were.
    if (!bLoaded) {
        co_return;
    }
    // Saves what the file declared, which LoadLanguage has put into CurrentLanguage.
    Persistence::SetLang(CurrentLanguage);
    UpdateLabels();
    SetTimePostfixes();
    OnLanguageChangedEvent.Raise();
}

Task<bool> Locale::LoadLanguage(Lang Language) {
    co_await NextFrame();
    const LocaleData Loaded = ReadLanguageFile(Language);
    // The code inside the file, not the requested one, decides success and becomes the current
    // language.
    const std::optional<Lang> LoadedLanguage = FromCode(Loaded.LanguageCode);
    if (!LoadedLanguage) {
        Log::Error("[ERROR] Can't load Language Data with Lang = " + ToCode(Language));
        co_return false;
    }
    BuildTable(Loaded);
    CurrentLanguage = *LoadedLanguage;
    co_return true;
}

void Locale::BuildTable(const LocaleData& Loaded) {
    // A file without entries leaves the former dictionary in place.
    if (Loaded.Data.empty()) {
        return;
    }
    CurrentLocaleDictionary.clear();
    for (const LocaleEntry& Entry : Loaded.Data) {
        if (!Entry.SID.empty()) {
            // Of two entries with one SID the first is kept.
            CurrentLocaleDictionary.emplace(Entry.SID, Entry.LString);
        }
    }
}

void Locale::UpdateLabels() const {
    if (const Object* MainCanvas = Object::FindWithTag(Constants::Tags::MainCanvas)) {
        // Inactive labels are included, so that hidden ones are already translated when shown.
        for (LocaleText* Label : MainCanvas->GetComponentsInChildren<LocaleText>(EInactive::Include)) {
            Label->UpdateText(*this);
        }
    }
}

}  // namespace Larkspur
