/*
 * Tests how the language is chosen, loaded, changed and shown. A saved choice comes before the
 * device's language, an unusable file gives way to English, and without English the ids stand for
 * themselves. Loading takes several frames, so the fixture starts it and runs the engine until the
 * outcome is reported. Preferences outlive a restart of the harness, which is why tests clear or
 * set them for a new round.
 */
#include "foundation/locale/Locale.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "foundation/locale/LocaleData.h"
#include "foundation/locale/LocaleText.h"
#include "foundation/persistence/SaveLoadData.h"
#include "foundation/util/TimerFormat.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

using namespace Engine;
using namespace Larkspur;
using Constants::Lang;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct LocaleTest : testing::Test, Harness {
    // Gives what OnInitDone reported.
    bool Initialise() {
        Loc = &Object::Create("Locale").AddComponent<Locale>();
        // Stays empty until the event fires, which tells a load still under way from one that
        // failed.
        std::optional<bool> bLoaded;
        // The connection is scoped because the lambda writes to a local that ends with this call.
        const ScopedConnection Listening = Loc->OnInitDone.Add([&](bool bResult) { bLoaded = bResult; });
        Loc->Init();
        // Before loading is done the id comes back untouched, spaces included; afterwards ids are
        // trimmed.
        EXPECT_EQ(Locale::GetText(" SID_GO "), " SID_GO ");
        EXPECT_TRUE(RunUntil([&] { return bLoaded.has_value(); }));
        return bLoaded.value_or(false);
    }

    static Text& AddLabel(std::string_view Sid, Transform* Parent = nullptr) {
        Object& Holder = Object::Create("Label", Parent);
        Text& Label = Holder.AddComponent<RichText>();
        // The id is the label's own text, so it is set before LocaleText is added.
        Label.SetText(Sid);
        Holder.AddComponent<LocaleText>();
        return Label;
    }

    Ref<Locale> Loc;
};

}  // namespace

TEST_F(LocaleTest, SavedLanguageWinsOverTheDevices) {
    struct FCase {
        const char* Device;
        std::optional<int> Saved;
        int Expected;
        const char* Go;
    };
    // German has no locale here and falls to 0, English. A saved 0 beats a Russian device, and a
    // saved 1 an English one.
    for (const FCase& Case : {FCase{"ru", {}, 1, "ВПЕРЁД!"}, FCase{"de", {}, 0, "GO!"}, FCase{"ru", 0, 0, "GO!"},
                              FCase{"en", 1, 1, "ВПЕРЁД!"}}) {
        Prefs::DeleteAll();
        Restart();
        Application::SystemLanguage = Case.Device;
        if (Case.Saved) {
            Prefs::SetInt("Lang", *Case.Saved);
        }
        EXPECT_TRUE(Initialise());
        // The default of -1 shows that the language found is saved even if nothing was saved
        // before.
        EXPECT_EQ(Prefs::GetInt("Lang", -1), Case.Expected);
        EXPECT_EQ(Locale::GetText(" SID_GO\n"), Case.Go);
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(LocaleTest, UnusableFileFallsBackToEnglishAndKeepsTheChoice) {
    // Besides missing and malformed files, the list has valid JSON of the wrong shape, a file
    // naming another language than the one asked for, and an id that is a number.
    const std::optional<std::string> Files[] = {std::nullopt,
                                                "",
                                                "null",
                                                "{broken",
                                                "[]",
                                                R"({"Data": []})",
                                                R"({"LanguageCode": "fr"})",
                                                R"({"LanguageCode": "ru", "Data": [{"SID": 5}]})"};
    for (const auto& File : Files) {
        SCOPED_TRACE(File.value_or("missing"));
        Restart();
        ClearLog();
        Prefs::SetInt("Lang", 1);
        AssetFiles::Override("resources/Locale_ru.json", File);

        EXPECT_TRUE(Initialise());
        EXPECT_EQ(Loc->GetCurrentLanguage(), Lang::en);
        EXPECT_EQ(Locale::GetText("SID_GO"), "GO!");
        // The saved choice stays Russian although English is shown, so a later run tries Russian
        // again.
        EXPECT_EQ(Prefs::GetInt("Lang"), 1);
        EXPECT_EQ(CountLogs("[ERROR] Can't load Language Data with Lang = ru"), 1);
        EXPECT_EQ(CountLogs("Can't load locale ru. Try to load English"), 1);
    }
}

TEST_F(LocaleTest, ADamagedSavedLanguageIsKeptAsideOnceAndTheDevicesTakesItsPlace) {
    // Two numbers that match no language and a value of the wrong kind.
    for (const auto& Damage : std::initializer_list<std::function<void()>>{[] { Prefs::SetInt("Lang", -77); },
                                                                           [] { Prefs::SetInt("Lang", 2); },
                                                                           [] { Prefs::SetString("Lang", "1"); }}) {
        Prefs::DeleteAll();
        Restart();
        ClearLog();
        Application::SystemLanguage = "ru";
        Damage();
        EXPECT_TRUE(Initialise());
        EXPECT_EQ(Locale::GetText("SID_GO"), "ВПЕРЁД!");
        EXPECT_EQ(Prefs::GetInt("Lang"), 1);
        EXPECT_TRUE(Prefs::HasKey("Lang_bak"));
        EXPECT_THAT(GetErrors(), ElementsAre(testing::HasSubstr("kept as Lang_bak")));

        // The first run replaced the damaged value with 1, so the second finds nothing to report.
        Restart();
        ClearLog();
        EXPECT_TRUE(Initialise());
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

TEST_F(LocaleTest, WithoutEnglishEveryIdShowsAsItself) {
    AssetFiles::Override("resources/Locale_en.json", std::nullopt);
    EXPECT_FALSE(Initialise());
    EXPECT_EQ(Locale::GetText(" SID_GO "), "SID_GO");
    EXPECT_EQ(Locale::GetText("  "), "");
    // The time units have built-in defaults for when no locale is loaded.
    EXPECT_EQ(TimerFormat::OneDigitTime(90), "1m");
    EXPECT_THAT(GetErrors(), ElementsAre("[ERROR] Can't load Language Data with Lang = en"));
}

TEST_F(LocaleTest, FirstEntryOfAnIdWinsAndLabelsBreakLinesOnRequest) {
    // The null entry and the one without an id are skipped. In the time format the place for
    // minutes is left empty, so 65 seconds read "00H 01 05S" with a bare 01.
    AssetFiles::Override("resources/Locale_en.json", R"({"LanguageCode": "en", "Data": [
        null, {"LString": "no id"}, {"SID": "SID_A", "LString": "a\\Nb\\N"}, {"SID": "SID_A", "LString": "late"},
        {"SID": "SID_TIME_FORMAT", "LString": "D,H,,S"}]})");
    const Text& Early = AddLabel("SID_A");
    EXPECT_TRUE(Initialise());
    const Text& Plain = AddLabel("SID_A");
    const Text& Broken = AddLabel("SID_A");
    // Set before the first step, when the label looks up its text; a backslash followed by N then
    // becomes a line break.
    Broken.GetComponent<LocaleText>()->IsCheckForNewline = true;
    Step();

    // This label was there before the language was loaded and keeps showing its id.
    EXPECT_EQ(Early.GetText(), "SID_A");
    EXPECT_EQ(Plain.GetText(), "a\\Nb\\N");
    EXPECT_EQ(Broken.GetText(), "a\nb\n");
    EXPECT_EQ(Locale::GetText(""), "");
    EXPECT_EQ(TimerFormat::LongTime(65), "00H 01 05S");
}

TEST_F(LocaleTest, ChangeOfLanguageIsSavedAndReachesHiddenLabels) {
    ASSERT_TRUE(Initialise());
    Object& Canvas = Object::Create("Canvas");
    Canvas.SetTag("MainCanvas");
    const Text& Label = AddLabel("SID_GO", &Canvas.GetTransform());
    Step();
    Label.GetObject().SetActive(false);
    int Changes = 0;
    Loc->OnLanguageChangedEvent.Add([&] { ++Changes; });

    Loc->ChangeLanguage(Lang::ru);
    // The change is not immediate: the old text holds until the new file is loaded.
    EXPECT_EQ(Locale::GetText("SID_GO"), "GO!");
    Step(2);
    // NUM is no language, so this call changes nothing and raises no event.
    Loc->ChangeLanguage(Lang::NUM);
    Step(2);

    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Label.GetText(), "ВПЕРЁД!");
    EXPECT_EQ(Prefs::GetInt("Lang"), 1);
    EXPECT_EQ(TimerFormat::OneDigitTime(90), "1м");
}

TEST_F(LocaleTest, ShippedLanguagesHoldTheSameIdsOnceEach) {
    const auto ReadIds = [](const char* Name) {
        const LocaleData File = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(Name).value();
        std::set<std::string> Ids;
        for (const LocaleEntry& Entry : File.Data) {
            // The insertion fails for an id already in the set, which exposes duplicates.
            EXPECT_TRUE(Ids.insert(Entry.SID).second) << Entry.SID;
            EXPECT_NE(Entry.LString, "") << Entry.SID;
        }
        return Ids;
    };
    EXPECT_THAT(ReadIds("Locale_ru"), testing::ContainerEq(ReadIds("Locale_en")));
}
