#pragma once

#include <functional>
#include <string>

namespace Brenvik {

enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };

// Tells the asker of an ad whether it was watched.
using AdCallback = std::function<void(bool bSuccess)>;

// What an ad event carries: one record per show or banner load.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    // "available", "watched", "canceled" or "not_available".
    std::string Availability;

    bool operator==(const AdInfo&) const = default;
};

}  // namespace Brenvik
