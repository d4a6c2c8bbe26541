#pragma once

#include "engine/assets/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brenvik {

// The revenue filter: the ad networks whose revenue reaches the attribution service. Without networks all pass.
struct ROFData {
    static constexpr std::string_view START_TAG = "ROFS";
    static constexpr std::string_view END_TAG = "ROFE";

    std::optional<std::vector<std::string>> monetizationNetworks;

    // Reads the networks between the tags, as in "ROFS_netA_netB_ROFE".
    static ROFData ParseDataFromCampaignName(const std::string& Name);

    bool HasNetworks() const { return monetizationNetworks && !monetizationNetworks->empty(); }
    bool CheckAFRevenueSendConditions(const std::string& Network) const;
    std::string GetCampaignString() const;
    std::string ToString() const;
};

ENGINE_DECLARE_JSON_RECORD(ROFData);

}  // namespace Brenvik
