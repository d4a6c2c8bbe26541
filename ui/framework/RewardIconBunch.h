#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Larkspur {

struct Item;
class UIResVFX;

// What the two spawners of flying reward icons share. A bunch is the parent of its icons and lives until the last
// one has landed.
class RewardIconBunch : public Engine::Component {
public:
    static constexpr int MaxIcons = 12;
    static constexpr int IconsWithoutItem = 10;

protected:
    // One for each unit of the item, which may be null.
    static int CountIcons(const Item* Reward);
    void Launch(UIResVFX& Icon, int Index, const std::string& IconPath, Engine::Transform* Destination, float Scale);
    // Leaves the bunch to the last icon launched, or releases it now when none is in flight.
    void EndLaunch();

private:
    Engine::Ref<UIResVFX> m_LastIcon;
};

}  // namespace Larkspur
