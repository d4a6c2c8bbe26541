/*
 * Derives a hero's form from how many of its ascending grow levels have been reached.
 */
#include "match/config/FHero.h"

#include "engine/assets/Json.h"

#include <algorithm>

namespace Gorvane {

FHero::FLvlVisual FHero::GetNextLvlVisual(int HeroLvl) const {
    const auto Next = std::ranges::find_if(HeroLvlsForForm, [=](int Required) { return HeroLvl < Required; });
    const int Reached = static_cast<int>(Next - HeroLvlsForForm.begin());
    // With levels 1, 10 and 20, a hero at 12 wears form 2 and looks again at 20. Below the first
    // level it still wears form 1.
    return {std::max(Reached, 1), Next == HeroLvlsForForm.end() ? NoNextVisual : *Next};
}

ENGINE_DEFINE_JSON_CONFIG(FHero, UID, HeroLvlsForForm)

}  // namespace Gorvane
