#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/items/Item.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur {
class Gacha;
struct GachaConfigSO;
}  // namespace Larkspur

namespace Velmora {

// The halftime prize draw. It grants nothing itself: whoever listens to e_onCraft pays the prize.
class CraftMachine : public Engine::Component {
public:
    // Raised by every craft with its prize, if it made one, and the items drawn, in reel order.
    Engine::Event<const std::optional<Larkspur::Item>&, const std::vector<Larkspur::Item>&> e_onCraft;

    // Null, like a config without the box, makes no prizes.
    std::shared_ptr<const Larkspur::GachaConfigSO> m_config;
    Engine::Ref<Larkspur::Gacha> m_craftGacha;
    // Never charged.
    Larkspur::Item m_craftCost;

    // Readies the gacha, at the start of every match.
    void BeginPlay();
    // What a reel can show; none when the box is missing or empty.
    std::optional<std::vector<Larkspur::Item>> GetCraftItems() const;
    // One draw for each reel; true when that made a prize. Every craft is free, whatever the flag says.
    bool Craft(int a_slotsAmount, bool a_freeCraftFlag);
    const Larkspur::Item& GetCraftCost() const { return m_craftCost; }

protected:
    virtual std::string GetGachaBoxName() const { return "CraftBox"; }
    // The item drawn most often, times how often; in a tie, the one that got there first.
    virtual std::optional<Larkspur::Item> GetPrizeByCraftedItems(const std::vector<Larkspur::Item>& Crafted) const;
};

}  // namespace Velmora
