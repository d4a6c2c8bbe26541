#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "match/boosts/FBoost.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Gorvane {

// Shows a running boost as an icon that fills up. It is free for the next boost while its object is inactive.
class UIBoostTimer final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> FillImage;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::Image> BackgroundImage;
    // Both by boost type.
    std::vector<Engine::Color> Colors;
    std::vector<Engine::Sprite> Icons;

    void ShowTimer(const FBoost& Boost);
    void SetAsNew();
    // Has no effect: ShowTimer takes the look from the boost.
    void SetFor(EBoostType /*Type*/) {}
};

}  // namespace Gorvane
