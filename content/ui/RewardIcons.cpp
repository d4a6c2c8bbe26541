/*
 * Builds the flying reward icon in two variants with the same look and settings: one for a pool,
 * one for loading by address.
 */
#include "content/ui/RewardIcons.h"

#include "content/ui/UiKit.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/core/Constants.h"
#include "foundation/pool/PoolObject.h"
#include "ui/framework/UIResVFX.h"
#include "ui/framework/UIResVFXBunch.h"

namespace Gorvane::Content {

using namespace Engine;
using namespace Larkspur;

namespace {

// TIcon must have MiddlePointOffset and AudioSound; the rest of the icon is the same for both
// variants.
template <class TIcon>
void BuildIcon(Object& Root) {
    RectTransform::Of(Root).SetSizeDelta({96, 96});
    // An icon in flight must not catch touches meant for the buttons under it.
    Root.AddComponent<Image>().bRaycastTarget = false;
    auto& Icon = Root.AddComponent<TIcon>();
    Icon.MiddlePointOffset = {-100, 200, 0};
    Icon.AudioSound = "Coin";
}

void BuildPooledIcon(Object& Root) {
    BuildIcon<UIResVFX>(Root);
    Root.AddComponent<PoolObject>();
}

}  // namespace

Pool ResIconPool() {
    return {Constants::VFX::SoftVFX,
            {Template("BP_UIResVFX", BuildPooledIcon)},
            UIResVFXBunch::MaxIcons,
            Pool::ResizePolicy::GROW};
}

// This variant carries no PoolObject, since it does not come from the pool. Register it before the
// address is first loaded.
void RegisterRewardIcons() {
    AssetLoader::RegisterTemplate(AsyncRewardIconAddress, BuildIcon<UIResVFXAsync>);
}

}  // namespace Gorvane::Content
