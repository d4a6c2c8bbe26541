#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace Engine {

// The on-screen stick. It floats: a thumb that goes down holds it where it landed, and the tilt is the drag from
// there. A host may also tilt it directly in place of a thumb.
class Joystick final : public Component {
public:
    // A tilt up to this length reads as none.
    float DeadZone = 0;
    // How far a thumb drags, in screen pixels, for a full tilt.
    float Radius = 120;

    // Of length 1 at most; zero while the stick is at rest.
    Vec2 GetDirection() const { return m_Direction; }
    void SetDirection(Vec2 Tilt);

    // A thumb, in screen pixels: it goes down at Point, drags to Point, lifts and leaves the stick at rest.
    void Hold(Vec2 Point);
    void DragTo(Vec2 Point);
    void LetGo();
    bool IsHeld() const { return m_HeldAt.has_value(); }

private:
    Vec2 m_Direction{0};
    std::optional<Vec2> m_HeldAt;
};

}  // namespace Engine
