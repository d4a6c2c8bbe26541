#pragma once

#include "engine/core/Component.h"
#include "foundation/items/Item.h"
#include "match/boosts/FBoost.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

// One cell of the craft machine: an item's icon and text.
class UICraftMachineItem final : public Engine::Component {
public:
    // Only a resource changes the text.
    void InitWith(const Larkspur::Item& item);
    void InitBoostText(const Gorvane::FBoost& a_boost);
    // The icon changes once it has loaded.
    void RefreshSprite(const std::string& a_name, const std::string& a_type);

    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_text;
};

}  // namespace Velmora
