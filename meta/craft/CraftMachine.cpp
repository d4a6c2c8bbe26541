/*
 * Draws items from a gacha box and turns them into one prize. Craft opens the box once per call,
 * passes the draws to GetPrizeByCraftedItems and raises e_onCraft even when nothing was drawn, so
 * listeners must handle an absent prize.
 */
#include "meta/craft/CraftMachine.h"

#include "engine/core/Math.h"
#include "meta/gacha/Gacha.h"

#include <algorithm>

namespace Velmora {

using Larkspur::Item;

void CraftMachine::BeginPlay() {
    if (m_config) {
        m_craftGacha->Init(*m_config);
    }
}

std::optional<std::vector<Item>> CraftMachine::GetCraftItems() const {
    return m_craftGacha->GetPossibleReward(GetGachaBoxName());
}

bool CraftMachine::Craft(int a_slotsAmount, bool /*a_freeCraftFlag*/) {
    const std::vector<Item> Crafted =
        m_craftGacha->OpenBox(GetGachaBoxName(), a_slotsAmount).value_or(std::vector<Item>());
    const std::optional<Item> Prize = GetPrizeByCraftedItems(Crafted);
    e_onCraft.Raise(Prize, Crafted);
    return Prize.has_value();
}

std::optional<Item> CraftMachine::GetPrizeByCraftedItems(const std::vector<Item>& Crafted) const {
    if (Crafted.empty()) {
        return std::nullopt;
    }
    if (Crafted.size() == 1) {
        return Crafted.front();
    }
    std::string_view Leader;
    std::ptrdiff_t LeaderCount = 0;
    for (auto Drawn = Crafted.begin(); Drawn != Crafted.end(); ++Drawn) {
        const std::ptrdiff_t CountSoFar = std::ranges::count(Crafted.begin(), Drawn + 1, Drawn->UID, &Item::UID);
        // Strictly greater, so a later item that only draws level does not take over. For A, B, B,
        // A the leader is A with 1, then B with 2, and the last A does not change that.
        if (CountSoFar > LeaderCount) {
            Leader = Drawn->UID;
            LeaderCount = CountSoFar;
        }
    }
    // The amount comes from the leader's first draw: 50 drawn twice makes a prize of 100.
    Item Prize = *std::ranges::find(Crafted, Leader, &Item::UID);
    Prize.Amount = Engine::TruncateToInt(static_cast<double>(LeaderCount * Prize.Amount));
    Prize.MaxAmount = 0;
    return Prize;
}

}  // namespace Velmora
