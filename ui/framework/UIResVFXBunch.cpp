/*
 * Takes a reward's icons from the pool, puts each at the start point under this bunch and hands it
 * to the inherited Launch, then closes the batch with EndLaunch.
 */
#include "ui/framework/UIResVFXBunch.h"

#include "foundation/core/Constants.h"
#include "foundation/items/Item.h"
#include "foundation/pool/TheObjectPool.h"
#include "ui/framework/UIResVFX.h"

namespace Larkspur {

using namespace Engine;

void UIResVFXBunch::Init(const Item* item, Transform* Destination, const Vec3& StartPosLocal, float Scale) {
    const int Count = CountIcons(item);
    if (Count == 0) {
        return;
    }
    // An item of type "Skins" with the UID "Red" gives "Skins/Red.png".
    const std::string IconPath = item ? item->Type + "/" + item->UID + ".png" : "Resource/SOFT.png";
    for (int Index = 0; Index < Count; ++Index) {
        const Object* Copy = TheObjectPool::Get(Constants::VFX::SoftVFX, true);
        UIResVFX* Icon = Copy ? Copy->GetComponent<UIResVFX>() : nullptr;
        if (!Icon) {
            // Stops asking the pool but still reaches EndLaunch for the icons already launched.
            break;
        }
        Icon->GetTransform().SetParent(&GetTransform(), EKeep::Local);
        Icon->GetTransform().SetLocalPosition(StartPosLocal);
        Launch(*Icon, Index, IconPath, Destination, Scale);
    }
    EndLaunch();
}

}  // namespace Larkspur
