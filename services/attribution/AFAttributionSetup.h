#pragma once

#include "services/ads/ICDData.h"
#include "services/attribution/ROFData.h"

#include <optional>
#include <string>
#include <vector>

namespace Brenvik {

// Turns the install campaign's name into the interstitial rules and the revenue filter, and keeps both as
// enciphered records.
class AFAttributionSetup {
public:
    static constexpr const char* AF_INTER_CD_PREFIX = "ICD";
    static constexpr const char* AF_ICD_DATA_SAVEKEY = "afattrdataset";
    static constexpr const char* AF_ROF_DATA_SAVEKEY = "afrofdataset";

    using CampaignParts = std::vector<std::string>;

    // An unreadable record is logged, removed and read as none. Setting none stores nothing.
    static std::optional<ICDData> GetICD_SAVED();
    static void SetICD_SAVED(const std::optional<ICDData>& Data);
    static std::optional<ROFData> GetROF_SAVED();
    static void SetROF_SAVED(const std::optional<ROFData>& Data);

    // Reads "ICD_<general>_<session>_<between>" anywhere in the name; none without a number after the tag.
    static std::optional<ICDData> ParseICDData(const std::string& Campaign, Engine::DateTime InstallTime);
    // Each reads the part at Index into Record; false, leaving it as it is, when that is not an integer.
    static bool TryParseFirstEverInterStartCondition(const CampaignParts& Parts, std::size_t Index, ICDData& Record,
                                                     Engine::DateTime InstallTime);
    static bool TryParseSessionStartInterDelay(const CampaignParts& Parts, std::size_t Index, ICDData& Record);
    static bool TryParseInterCooldown(const CampaignParts& Parts, std::size_t Index, ICDData& Record);

    void OnCreated() { m_revenueSendLimits = GetROF_SAVED(); }
    void SetCampaign(const std::string& Campaign, const std::optional<std::string>& MediaSource,
                     Engine::DateTime InstallTime);

    bool CheckAFRevenueSendConditions(const std::string& Network) const;
    bool HasSomeROFData() const { return m_revenueSendLimits && m_revenueSendLimits->HasNetworks(); }

private:
    std::optional<ROFData> m_revenueSendLimits;
};

}  // namespace Brenvik
