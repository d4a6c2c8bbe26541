#include "engine/tween/PathTween.h"

#include "engine/tween/Tweens.h"

namespace Engine {

void PathTween::Restart() {
    m_Travel.Kill();
    m_Travel = Tweens::Path(GetTransform(), Waypoints, Duration).SetEase(Ease).SetLoops(Cycles, Loop);
}

}  // namespace Engine
