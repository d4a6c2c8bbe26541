/*
 * Keeps drawable copies of the configured boxes and resolves names to them, leaving the weighted
 * draw itself to GachaBox. Init copies what it needs, so later changes to the config take effect
 * only when it runs again.
 */
#include "meta/gacha/Gacha.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Larkspur {

void Gacha::Init(const GachaConfigSO& GConfig) {
    GachaBoxes.clear();
    for (const BoxData& Data : GConfig.Boxes) {
        GachaBoxes.emplace_back().InitBoxWithData(Data);
    }
    MultiBoxes = GConfig.MultiBoxes;
}

std::optional<std::vector<Item>> Gacha::OpenBox(std::string_view BoxUID, int Amount) const {
    const GachaBox* Box = FindBox(BoxUID);
    return Box ? std::optional(Box->OpenBox(Amount)) : std::nullopt;
}

std::optional<std::vector<Item>> Gacha::GetPossibleReward(std::string_view BoxUID) const {
    const GachaBox* Box = FindBox(BoxUID);
    return Box ? Box->GetPossibleRewards() : std::nullopt;
}

std::vector<Item> Gacha::OpenMultiBox(std::string_view UID) const {
    std::vector<Item> Rewards;
    const GachaMultiBox* MultiBox = GetMultiBox(UID);
    if (!MultiBox) {
        return Rewards;
    }
    for (const Item& Entry : MultiBox->GachaBoxes) {
        // An entry naming an unknown box is skipped and the others still draw. With Amount 1 and
        // MaxAmount 3 the box is drawn from once or twice.
        if (const auto Drawn = OpenBox(Entry.UID, Engine::Random::Range(Entry.Amount, Entry.MaxAmount))) {
            Rewards.insert(Rewards.end(), Drawn->begin(), Drawn->end());
        }
    }
    return Rewards;
}

const GachaBox* Gacha::FindBox(std::string_view BoxUID) const {
    const auto Found = std::ranges::find(GachaBoxes, BoxUID, &GachaBox::GetUID);
    // The empty name is refused even if a configured box has no name.
    return BoxUID.empty() || Found == GachaBoxes.end() ? nullptr : &*Found;
}

}  // namespace Larkspur
