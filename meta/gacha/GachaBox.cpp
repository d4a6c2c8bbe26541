/*
 * Draws rewards at random in proportion to their weights. InitBoxWithData turns the weights into
 * running totals, which GenerateReward needs to pick an entry with a single roll. OpenBox repeats
 * that roll for each draw and removes nothing, so one reward can come up several times.
 */
#include "meta/gacha/GachaBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/util/ExtensionMethods.h"

#include <algorithm>

namespace Larkspur {

using namespace Engine;

void GachaBox::InitBoxWithData(const BoxData& Data) {
    UID = Data.BoxUID;
    TotalWeight = 0;
    InnerRewardList = Data.RewardsList;
    for (GachaItem& Entry : InnerRewardList) {
        // Weights 5, 3 and 2 become 5, 8 and 10, so the entries own the rolls 0 to 4, 5 to 7 and 8
        // to 9. Saturating keeps huge weights from wrapping and breaking the rising order.
        TotalWeight = SaturatingAdd(TotalWeight, Entry.Weight);
        Entry.Weight = TotalWeight;
    }
}

std::vector<Item> GachaBox::OpenBox(int Amount) const {
    if (Amount > MaxDraws) {
        Log::Error("Too many draws from the box " + UID + ": " + std::to_string(Amount));
        Amount = MaxDraws;
    }
    std::vector<Item> Rewards;
    for (int Draw = 0; Draw < Amount; ++Draw) {
        if (std::optional<Item> Reward = GenerateReward()) {
            Rewards.push_back(std::move(*Reward));
        }
    }
    return Rewards;
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (InnerRewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }
    const int Roll = Random::Range(0, TotalWeight);
    const auto Winner =
        std::ranges::find_if(InnerRewardList, [Roll](const GachaItem& Entry) { return Entry.Weight > Roll; });
    // With every weight at 0 no total exceeds a roll of 0.
    if (Winner == InnerRewardList.end()) {
        Log::Error("Couldn't generate reward by weight!");
        return ExtensionMethods::Random(InnerRewardList).Item;
    }
    Item Reward = Winner->Item;
    // Range leaves out its upper bound, hence the added 1: bounds 2 and 4 give 2, 3 or 4.
    Reward.Amount = Random::Range(Reward.Amount, SaturatingAdd(Reward.MaxAmount, 1));
    Reward.MaxAmount = 0;
    return Reward;
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
    if (InnerRewardList.empty()) {
        return std::nullopt;
    }
    std::vector<Item> Rewards;
    for (const GachaItem& Entry : InnerRewardList) {
        const auto Listed = std::ranges::find_if(
            Rewards, [&](const Item& Each) { return ExtensionMethods::TypeUIDEqual(Each, Entry.Item); });
        if (Listed != Rewards.end()) {
            // Entries of 1 to 3 and 2 to 10 are listed once, as 1 to 10.
            Listed->Amount = std::min(Listed->Amount, Entry.Item.Amount);
            Listed->MaxAmount = std::max(Listed->MaxAmount, Entry.Item.MaxAmount);
        } else {
            Rewards.push_back(Entry.Item);
        }
    }
    return Rewards;
}

}  // namespace Larkspur
