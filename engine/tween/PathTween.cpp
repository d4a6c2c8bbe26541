/*
 * Restart kills the running tween first, so that two never move the object together.
 */
#include "engine/tween/PathTween.h"

namespace Engine {

void PathTween::Restart() {
    m_Travel.Kill();
    m_Travel = Tweens::Path(GetTransform(), Waypoints, Duration, Tweens::DefaultSubdivisions, Mode)
                   .SetEase(Ease)
                   .SetLoops(Cycles, Loop);
}

}  // namespace Engine
