#pragma once

#include "ui/framework/RewardIconBunch.h"

namespace Larkspur {

// Launches a reward's icons from the object pool, all at once.
class UIResVFXBunch final : public RewardIconBunch {
public:
    // Without an item the icons are gold. An item without an amount launches, and releases, nothing.
    void Init(const Item* item, Engine::Transform* Destination, const Engine::Vec3& StartPosLocal, float Scale);
};

}  // namespace Larkspur
