/*
 * Builds a scene of canvas, ad manager and analytics, and collects what callbacks and the event
 * reporter receive. The launch helpers build on one another: Launch loads the scene and steps
 * once, LaunchUntilReady also waits for the manager, and LaunchWithAds sets the ad gap and gives
 * the first loads a second to end.
 */
#include "tests/services/ServicesFixture.h"

#include "content/services/ServiceObjects.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "platform/analytics/SimulatedEventReporter.h"

namespace Brenvik {

using namespace Engine;

void ServicesFixture::Launch(const std::function<void(Object&)>& Adjust) {
    // Adjust is captured by copy, because the registered builder outlives this call's argument.
    SceneManager::Register("Services", [Adjust] {
        Gorvane::Content::UiKit::AddMainCanvas();
        Object& AdsObject = Gorvane::Content::BuildAdsManager();
        Gorvane::Content::BuildAnalytics();
        // Calling an empty std::function would throw, and Launch may be called without one.
        if (Adjust) {
            Adjust(AdsObject);
        }
    });
    SceneManager::LoadScene("Services");
    Step();
}

void ServicesFixture::LaunchUntilReady(const std::function<void(Object&)>& Adjust) {
    Launch(Adjust);
    ASSERT_TRUE(RunUntil(AdsManager::Ready, 1));
}

void ServicesFixture::LaunchWithAds() {
    LaunchUntilReady([](Object& AdsObject) { AdsObject.GetComponent<AdsManager>()->m_icd = {.cooldownBetween = 30}; });
    Advance(1);
}

void ServicesFixture::Reinstall() {
    // The stored values go before the restart, so the new run can't pick them up.
    Prefs::DeleteAll();
    Restart();
    ClearLog();
    Results.clear();
}

void ServicesFixture::OverrideSetting(const std::string& Name, const std::string& JsonValue) {
    const std::string Path = "resources/BrenvikCustomSettings.json";
    Json Values = ParseJson(AssetFiles::Read(Path).value());
    Values[Name] = ParseJson(JsonValue);
    AssetFiles::Override(Path, DumpJson(Values));
}

AdCallback ServicesFixture::Record() {
    return [this](bool bSuccess) { Results.push_back(bSuccess); };
}

std::vector<std::string> ServicesFixture::TakeReported() {
    auto& Events = Platform::SimulatedEventReporter::Get().Events;
    std::vector<std::string> Lines;
    for (const Platform::FReportedEvent& Each : Events.GetEntries()) {
        Lines.push_back(Each.Name + " " + Each.ParametersJson);
    }
    // Cleared only after the lines are copied; this is what limits the next call to new events.
    Events.Clear();
    return Lines;
}

}  // namespace Brenvik
