/*
 * Launches icons one by one and remembers the latest, which EndLaunch makes responsible for
 * releasing the bunch.
 */
#include "ui/framework/RewardIconBunch.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/util/ExtensionMethods.h"
#include "ui/framework/UIResVFX.h"

namespace Larkspur {

using namespace Engine;

int RewardIconBunch::CountIcons(const Item* Reward) {
    // An amount of 50 gives 12 icons, a negative one gives none, and no item at all gives 10.
    return Reward ? Clamp(Reward->Amount, 0, MaxIcons) : IconsWithoutItem;
}

void RewardIconBunch::Launch(UIResVFX& Icon, int Index, const std::string& IconPath, Transform* Destination,
                             float Scale) {
    // The scale comes before SetDistort, which reads it to work out the burst's growth.
    Icon.GetTransform().SetLocalScale(Vec3(Scale));
    ExtensionMethods::LoadSpriteAsync(Icon.GetComponent<Image>(), IconPath);
    Icon.SetDistort(Index, Destination, nullptr);
    m_LastIcon = &Icon;
}

void RewardIconBunch::EndLaunch() {
    if (UIResVFX* Last = std::exchange(m_LastIcon, nullptr)) {
        Last->Bunch = &GetObject();
    } else {
        ExtensionMethods::CustomDestroy(&GetObject());
    }
}

}  // namespace Larkspur
