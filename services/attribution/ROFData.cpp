#include "services/attribution/ROFData.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "services/attribution/CampaignName.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brenvik {

ENGINE_DEFINE_JSON_RECORD(ROFData, monetizationNetworks)

ROFData ROFData::ParseDataFromCampaignName(const std::string& Name) {
    Engine::Log::Warning("ParseDataFromCampaignName(" + Name + ")");
    const std::size_t StartTag = Name.find(START_TAG);
    if (StartTag == std::string::npos) {
        return {};
    }
    const std::size_t First = StartTag + START_TAG.size();
    const std::size_t EndTag = Name.find(END_TAG);
    if (EndTag == std::string::npos || EndTag < First) {
        return {};
    }
    std::vector<std::string> Networks = SplitCampaignName(std::string_view(Name).substr(First, EndTag - First));
    std::erase(Networks, "");
    return Networks.empty() ? ROFData() : ROFData{std::move(Networks)};
}

bool ROFData::CheckAFRevenueSendConditions(const std::string& Network) const {
    return !HasNetworks() || std::ranges::count(*monetizationNetworks, Network) > 0;
}

std::string ROFData::GetCampaignString() const {
    return HasNetworks() ? fmt::format("{}_{}_{}", START_TAG, fmt::join(*monetizationNetworks, "_"), END_TAG) : "null";
}

std::string ROFData::ToString() const {
    return HasNetworks() ? fmt::to_string(fmt::join(*monetizationNetworks, ",")) : "ROFData is empty";
}

}  // namespace Brenvik
