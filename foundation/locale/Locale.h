#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/core/Constants.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Larkspur {

struct LocaleData;

// Turns localisation ids ("SID_...") into texts of the player's language.
class Locale final : public Engine::Behaviour {
public:
    // Raised at the end of the initialisation; true when a language file was loaded.
    Engine::Event<bool> OnInitDone;
    Engine::Event<> OnLanguageChangedEvent;

    // The instance, once its initialisation has ended; null before.
    static Locale* Get() { return I; }
    // The id comes back unchanged while there is no instance.
    static std::string GetText(std::string_view SID);

    // Loads the saved language, or else the device's; English is the fallback. Ends on a later frame.
    void Init();
    // The old texts stay until the new file has loaded, and for good when it does not.
    void ChangeLanguage(Constants::Lang NewLanguage);

    // The text of the trimmed id, or that id itself when the table lacks it.
    std::string Get(std::string_view SID) const;
    Constants::Lang GetCurrentLanguage() const { return CurrentLanguage; }
    // Hands the language's unit letters to TimerFormat.
    void SetTimePostfixes() const;

private:
    Engine::Routine InitRoutine();
    Engine::Routine ChangeLanguageRoutine(Constants::Lang NewLanguage);
    // Makes the language's file the current one; false, and nothing changes, when it cannot be read.
    Engine::Task<bool> LoadLanguage(Constants::Lang Language);
    void BuildTable(const LocaleData& Loaded);
    void UpdateLabels() const;

    static inline Engine::Ref<Locale> I;

    std::map<std::string, std::string, std::less<>> CurrentLocaleDictionary;
    Constants::Lang CurrentLanguage = Constants::Lang::en;
};

}  // namespace Larkspur
