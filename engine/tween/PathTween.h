#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace Engine {

// An authored route for its object. Nothing moves until Restart.
class PathTween final : public Component {
public:
    // World positions. A route whose last waypoint is its first is a smooth circuit.
    std::vector<Vec3> Waypoints;
    float Duration = 1;
    EPathMode Mode = EPathMode::Free;
    EEase Ease = EEase::Linear;
    int Cycles = Tween::Forever;
    ELoop Loop = ELoop::Restart;

    // Travels the route from its first waypoint, on game time.
    void Restart();
    // Holds the object where it is until the next Restart.
    void Pause() { m_Travel.Kill(); }

private:
    Tween m_Travel;
};

}  // namespace Engine
