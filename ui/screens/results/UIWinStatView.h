#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Gorvane {

struct FWinStat;

// One row of the Arcade ranking.
class UIWinStatView final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> NameAndScoreText;
    Engine::Ref<Engine::Text> PlaceText;
    Engine::Ref<Engine::Text> StarsText;
    // Seconds of growing in per place, so lower rows take longer.
    float Delay = 0.1f;

    // Place counts from 1.
    void Init(const FWinStat& Stat, int Place);
};

}  // namespace Gorvane
