/*
 * Puts a craft machine and its gacha on one object and gives the machine a config loaded by name.
 */
#include "content/craft/CraftContent.h"

#include "engine/assets/ConfigAssets.h"
#include "meta/craft/CraftMachine.h"
#include "meta/gacha/Gacha.h"

namespace Gorvane::Content {

using namespace Larkspur;

Velmora::CraftMachine& AddCraftMachine(Engine::Object& Owner) {
    auto& Machine = Owner.AddComponent<Velmora::CraftMachine>();
    Machine.m_craftGacha = &Owner.AddComponent<Gacha>();
    // When the config can't be loaded, m_config stays unset and the machine is returned all the
    // same.
    if (std::optional<GachaConfigSO> Config = Engine::ConfigAssets::Load<GachaConfigSO>("CraftGacha")) {
        Machine.m_config = std::make_shared<const GachaConfigSO>(std::move(*Config));
    }
    return Machine;
}

}  // namespace Gorvane::Content
