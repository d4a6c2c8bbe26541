#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// The on-screen stick. The host (a test, the runner) tilts it in place of a thumb.
class Joystick final : public Component {
public:
    // A tilt up to this length reads as none.
    float DeadZone = 0;

    // Of length 1 at most; zero while the stick is at rest.
    Vec2 GetDirection() const { return m_Direction; }
    void SetDirection(Vec2 Tilt);

private:
    Vec2 m_Direction{0};
};

}  // namespace Engine
