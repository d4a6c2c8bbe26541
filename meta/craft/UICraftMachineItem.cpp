/*
 * Fills a cell with the icon and text of an item or a boost. For a boost prize InitWith sets just
 * the icon, and InitBoostText must follow to supply the text.
 */
#include "meta/craft/UICraftMachineItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Constants.h"
#include "foundation/util/ExtensionMethods.h"

#include <fmt/format.h>

namespace Velmora {

using Gorvane::EBoostType;
using Larkspur::ExtensionMethods;

void UICraftMachineItem::InitWith(const Larkspur::Item& item) {
    RefreshSprite(item.UID, item.Type);
    if (ExtensionMethods::IsResource(item)) {
        m_text->SetText(fmt::format("x{}", item.Amount));
    }
}

void UICraftMachineItem::InitBoostText(const Gorvane::FBoost& a_boost) {
    switch (a_boost.Type) {
        // These boosts carry their seconds in TimeLeft, while a time boost carries them in MF: a
        // TimeLeft of 10 reads "+10 s".
        case EBoostType::SPEED:
        case EBoostType::CARNAGE:
            m_text->SetText(fmt::format("+{} s", a_boost.TimeLeft));
            break;
        case EBoostType::TIME:
            m_text->SetText(fmt::format("+{} s", a_boost.MF));
            break;
        default:
            m_text->SetText(fmt::format("+{}%", a_boost.MF));
    }
}

void UICraftMachineItem::RefreshSprite(const std::string& a_name, const std::string& a_type) {
    // Without a name there is no path to build, so the present icon stays.
    if (a_name.empty()) {
        return;
    }
    // Any type other than a resource is looked up among the boost icons; a resource named Gold
    // would give UI/Resource/Gold.png.
    const char* Folder = a_type == Larkspur::Constants::ItemTypes::Resource ? "UI/Resource/" : "UI/BoostIcons/";
    ExtensionMethods::LoadSpriteAsync(m_icon, Folder + a_name + ".png");
}

}  // namespace Velmora
