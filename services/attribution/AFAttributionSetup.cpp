#include "services/attribution/AFAttributionSetup.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BrenvikCustomSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/CampaignName.h"
#include "services/attribution/XOREncryption.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Brenvik {

using namespace Engine;

namespace {

// The general cooldown that stands for "after the tutorial".
constexpr int TutorialRule = -1;
// A longer general cooldown counts on the calendar, from the install, instead of in play time.
constexpr int MaxPlaytimeCooldown = 3600;

bool TryParseInteger(const AFAttributionSetup::CampaignParts& Parts, std::size_t Index, int& Value) {
    if (Index >= Parts.size()) {
        return false;
    }
    const char* End = Parts[Index].data() + Parts[Index].size();
    int Parsed = 0;
    const auto [Stop, Error] = std::from_chars(Parts[Index].data(), End, Parsed);
    if (Error != std::errc() || Stop != End) {
        return false;
    }
    Value = Parsed;
    return true;
}

// None, with an error log, when the settings hold no key. The records are then neither read nor touched.
std::optional<std::string> FindCipherKey() {
    const auto Settings = AdsManager::LoadBrenvikCustomSettings();
    if (Settings->AF_ENCRKEY.empty()) {
        Log::Error("[Brenvik] The attribution records have no cipher key");
        return std::nullopt;
    }
    return Settings->AF_ENCRKEY;
}

// An unreadable record is kept under a backup key, so that a later save does not write over it.
void SetAside(const char* SaveKey) {
    const std::string Kept = Prefs::SetAside(SaveKey);
    Log::Error(fmt::format("[Brenvik] The stored record \"{}\" is unreadable; kept as {}", SaveKey, Kept));
}

template <class TRecord>
std::optional<TRecord> LoadRecord(const char* SaveKey) {
    const std::optional<std::string> Stored = Prefs::FindString(SaveKey);
    if (!Stored && Prefs::HasKey(SaveKey)) {
        SetAside(SaveKey);
    }
    const std::optional<std::string> Key = Stored.value_or("").empty() ? std::nullopt : FindCipherKey();
    if (!Key) {
        return std::nullopt;
    }
    try {
        return FromJson<std::optional<TRecord>>(ParseJson(XOREncryption::Decrypt(*Stored, *Key).value_or("")));
    } catch (const JsonError&) {
        SetAside(SaveKey);
        return std::nullopt;
    }
}

template <class TRecord>
void SaveRecord(const char* SaveKey, const std::optional<TRecord>& Record) {
    if (const std::optional<std::string> Key = Record ? FindCipherKey() : std::nullopt) {
        Prefs::SetString(SaveKey, XOREncryption::Encrypt(DumpJson(Json(*Record)), *Key));
    }
}

}  // namespace

std::optional<ICDData> AFAttributionSetup::GetICD_SAVED() {
    return LoadRecord<ICDData>(AF_ICD_DATA_SAVEKEY);
}

void AFAttributionSetup::SetICD_SAVED(const std::optional<ICDData>& Data) {
    SaveRecord(AF_ICD_DATA_SAVEKEY, Data);
}

std::optional<ROFData> AFAttributionSetup::GetROF_SAVED() {
    return LoadRecord<ROFData>(AF_ROF_DATA_SAVEKEY);
}

void AFAttributionSetup::SetROF_SAVED(const std::optional<ROFData>& Data) {
    SaveRecord(AF_ROF_DATA_SAVEKEY, Data);
}

std::optional<ICDData> AFAttributionSetup::ParseICDData(const std::string& Campaign, DateTime InstallTime) {
    const std::size_t Start = Campaign.find(AF_INTER_CD_PREFIX);
    if (Start == std::string::npos) {
        return std::nullopt;
    }
    const CampaignParts Parts = SplitCampaignName(std::string_view(Campaign).substr(Start));
    const std::size_t Tag = std::ranges::find(Parts, AF_INTER_CD_PREFIX) - Parts.begin();

    ICDData Record;
    if (!TryParseFirstEverInterStartCondition(Parts, Tag + 1, Record, InstallTime)) {
        return std::nullopt;
    }
    if (TryParseSessionStartInterDelay(Parts, Tag + 2, Record)) {
        TryParseInterCooldown(Parts, Tag + 3, Record);
    }
    return Record;
}

bool AFAttributionSetup::TryParseFirstEverInterStartCondition(const CampaignParts& Parts, std::size_t Index,
                                                              ICDData& Record, DateTime InstallTime) {
    int General = 0;
    if (!TryParseInteger(Parts, Index, General)) {
        return false;
    }
    Record.tutorialRequired = General == TutorialRule;
    if (General > MaxPlaytimeCooldown) {
        Record.generalStart = InstallTime.AddSeconds(General);
    } else {
        Record.cooldownGeneral = General;
        Record.generalCooldownPlaytimeRemained = static_cast<float>(General);
    }
    return true;
}

bool AFAttributionSetup::TryParseSessionStartInterDelay(const CampaignParts& Parts, std::size_t Index,
                                                        ICDData& Record) {
    return TryParseInteger(Parts, Index, Record.cooldownSession);
}

bool AFAttributionSetup::TryParseInterCooldown(const CampaignParts& Parts, std::size_t Index, ICDData& Record) {
    return TryParseInteger(Parts, Index, Record.cooldownBetween);
}

void AFAttributionSetup::SetCampaign(const std::string& Campaign, const std::optional<std::string>& MediaSource,
                                     DateTime InstallTime) {
    if (!AdsManager::Exist()) {
        Log::Error("[Brenvik] Error! Ads Manager doesn't exist!");
        return;
    }
    // The campaign comes once per install, so its two records are stored together.
    const Prefs::Batch Together;
    const std::optional<ICDData> Cooldowns = ParseICDData(Campaign, InstallTime);
    SetICD_SAVED(Cooldowns);
    AdsManager::Instance().UpdateICDData(Cooldowns);

    m_revenueSendLimits = ROFData::ParseDataFromCampaignName(Campaign);
    SetROF_SAVED(m_revenueSendLimits);

    Platform::FEventParameter Source{"media_source"};
    if (MediaSource) {
        Source.Value = *MediaSource;
    }
    BrenvikAnalytics::AnalyticsManager::CustomEvent(
        "af_campaign",
        {{"icd_data", Cooldowns ? Cooldowns->GetCampaignString(AF_INTER_CD_PREFIX, InstallTime) : "not_set"},
         Source,
         {"rof_data", m_revenueSendLimits->GetCampaignString()}});
}

bool AFAttributionSetup::CheckAFRevenueSendConditions(const std::string& Network) const {
    return !m_revenueSendLimits || m_revenueSendLimits->CheckAFRevenueSendConditions(Network);
}

}  // namespace Brenvik
