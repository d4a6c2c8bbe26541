#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/items/Item.h"
#include "match/boosts/FBoost.h"

#include <optional>

namespace Larkspur {
class UIShowHideElement;
}

namespace Velmora {

class UICraftMachineItem;

// The prize cell that pops up when the reels have stopped.
class UICraftMachineResult final : public Engine::Behaviour {
public:
    // Takes effect a moment of real time later.
    void Toggle(bool a_on, const Larkspur::Item& a_data, const std::optional<Gorvane::FBoost>& a_boost);
    void Refresh(const Larkspur::Item& a_data, const std::optional<Gorvane::FBoost>& a_boost);

    Engine::Ref<UICraftMachineItem> m_craftedItem;
    // Taken from this object when not set.
    Engine::Ref<Larkspur::UIShowHideElement> m_showHide;

private:
    Engine::Task<> ToggleLater(bool bOn, Larkspur::Item Data, std::optional<Gorvane::FBoost> Boost);
};

}  // namespace Velmora
