/*
 * Loads a reward's icons one at a time and passes each to the inherited Launch, taking its
 * arguments by value because they must outlast the caller across the awaits.
 */
#include "ui/framework/UIResVFXBunchAsync.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Transform.h"
#include "ui/framework/UIResVFX.h"

namespace Larkspur {

using namespace Engine;

Task<> UIResVFXBunchAsync::Init(std::optional<Item> item, std::string IconPath, Ref<Transform> Destination,
                                Vec3 StartPos, float Scale) {
    const int Count = CountIcons(item ? &*item : nullptr);
    if (Count == 0) {
        co_return;
    }
    // Taken before the first await, since the bunch itself may be gone when a load returns.
    const CancellationToken Destroyed = GetObject().GetDestroyToken();
    for (int Index = 0; Index < Count; ++Index) {
        const auto Load = AssetLoader::InstantiateAsync(ResVFXAsyncAddressablePath, &GetTransform());
        const std::optional<Ref<Object>> Made = co_await Load;
        if (Destroyed.IsCancelled()) {
            co_return;
        }
        // A failed load skips its icon but still uses up its Index.
        if (auto* Icon = Made && *Made ? (*Made)->GetComponent<UIResVFXAsync>() : nullptr) {
            Icon->GetTransform().SetPosition(StartPos);
            Launch(*Icon, Index, IconPath, Destination, Scale);
        }
    }
    EndLaunch();
}

}  // namespace Larkspur
