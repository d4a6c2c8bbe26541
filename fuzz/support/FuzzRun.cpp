/*
 * Prepares the state that a scenario describes and ends the process when an expectation about the
 * run fails. The constructor seeds the random numbers, then replaces assets and stores preferences
 * and records; ForEachIn hands the members of each part to the function that stores them. The
 * destructor reads the log for uncaught errors, so a run is judged when it goes out of scope.
 */
#include "fuzz/support/FuzzRun.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/persistence/XOREncryption.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BrenvikCustomSettings.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Fuzz {

using namespace Engine;

namespace {

// Requests for any address but the loopback go to a proxy that is not there.
[[maybe_unused]] const bool bSealed = [] {
    constexpr const char* ClosedPort = "http://127.0.0.1:1";
    // The last argument replaces a proxy that the environment already names.
    return setenv("http_proxy", ClosedPort, 1) == 0 && setenv("https_proxy", ClosedPort, 1) == 0;
}();

void OverrideAsset(const std::string& Path, const Json& Content) {
    AssetFiles::Override(Path, DumpJson(Content));
}

void StorePreference(const std::string& Key, const Json& Value) {
    if (Value.is_string()) {
        Prefs::SetString(Key, Value.get<std::string>());
    } else if (Value.is_number_float()) {
        // Tested before is_number, which is true of fractions as well; in the other order 0.5
        // would be stored as the integer 0.
        Prefs::SetFloat(Key, static_cast<float>(Value.get<double>()));
    } else if (Value.is_number()) {
        Prefs::SetInt(Key, TruncateToInt(Value.get<double>()));
    } else {
        Prefs::SetString(Key, DumpJson(Value));
    }
}

void StoreCampaignRecord(const std::string& Key, const Json& Value) {
    const std::string CipherKey = Brenvik::AdsManager::LoadBrenvikCustomSettings()->AF_ENCRKEY;
    if (!CipherKey.empty()) {
        Prefs::SetString(Key, XOREncryption::Encrypt(DumpJson(Value), CipherKey));
    }
}

}  // namespace

void Require(bool bCondition, std::string_view Expectation) {
    if (!bCondition) {
        fmt::print(stderr, "==ERROR: expected {}\n", Expectation);
        std::abort();
    }
}

FuzzRun::FuzzRun(Json Scenario) : m_Scenario(std::move(Scenario)) {
    Random::Seed(std::hash<std::string>()(DumpJson(Part("Seed"))));
    ForEachIn("Assets", OverrideAsset);
    ForEachIn("Prefs", StorePreference);
    ForEachIn("Records", Larkspur::Persistence::SaveEncrypted<Json>);
    ForEachIn("CampaignRecords", StoreCampaignRecord);
}

FuzzRun::~FuzzRun() {
    RequireNotLogged("Uncaught error");
}

const Json& FuzzRun::Part(const char* Name) const {
    // Static, so that the reference returned for a missing part stays valid.
    static const Json None;
    const Json* Found = FindMember(m_Scenario, Name);
    return Found ? *Found : None;
}

void FuzzRun::RequireNotLogged(std::string_view Text) const {
    for (const FLogEntry& Entry : GetLog()) {
        if (Entry.Level == ELogLevel::Error && Entry.Message.starts_with(Text)) {
            Require(false, "no such error: " + Entry.Message);
        }
    }
}

void FuzzRun::ForEachIn(const char* Name, void (*Apply)(const std::string&, const Json&)) const {
    // Null has no items, so an absent part applies nothing. An array would hand over its indices
    // as keys.
    for (const auto& Member : Part(Name).items()) {
        Apply(Member.key(), Member.value());
    }
}

}  // namespace Fuzz
