#pragma once

#include <string>

namespace Gorvane {

// The sprite address of a hero's icon.
inline std::string GetHeroIconAddress(const std::string& HeroUID) {
    return "UI/HeroIcons/" + HeroUID + ".png";
}

}  // namespace Gorvane
