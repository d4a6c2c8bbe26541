#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Brenvik {

// The parts of a campaign name between its underscores, the empty ones included.
inline std::vector<std::string> SplitCampaignName(std::string_view Name) {
    std::vector<std::string> Parts;
    for (const auto Part : std::views::split(Name, '_')) {
        Parts.emplace_back(Part.begin(), Part.end());
    }
    return Parts;
}

}  // namespace Brenvik
