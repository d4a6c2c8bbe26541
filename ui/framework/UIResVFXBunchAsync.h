#pragma once

#include "engine/core/Task.h"
#include "foundation/items/Item.h"
#include "ui/framework/RewardIconBunch.h"

#include <optional>

namespace Larkspur {

// Launches a reward's icons one after the other, each made from a template by address.
class UIResVFXBunchAsync final : public RewardIconBunch {
public:
    // Ends when the last icon is launched, or early when the bunch is destroyed. StartPos is a world position.
    Engine::Task<> Init(std::optional<Item> item, std::string IconPath, Engine::Ref<Engine::Transform> Destination,
                        Engine::Vec3 StartPos, float Scale);

    std::string ResVFXAsyncAddressablePath;
};

}  // namespace Larkspur
