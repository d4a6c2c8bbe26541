#pragma once

#include "meta/gacha/GachaConfigSO.h"

#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

// One box of weighted rewards, ready to draw from.
class GachaBox {
public:
    // The number of draws can come from saved data.
    static constexpr int MaxDraws = 10'000;

    void InitBoxWithData(const BoxData& Data);
    const std::string& GetUID() const { return UID; }

    // Amount draws, MaxDraws at most; an empty box logs an error for each and gives nothing.
    std::vector<Item> OpenBox(int Amount) const;
    std::optional<Item> GenerateReward() const;
    // One item for each distinct reward, with the widest bounds of its entries; none for an empty box.
    std::optional<std::vector<Item>> GetPossibleRewards() const;

private:
    std::string UID;
    int TotalWeight = 0;
    // The weights are cumulative.
    std::vector<GachaItem> InnerRewardList;
};

}  // namespace Larkspur
