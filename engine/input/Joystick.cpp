/*
 * Turns a drag, measured from where the thumb landed, into a tilt.
 */
#include "engine/input/Joystick.h"

namespace Engine {

void Joystick::SetDirection(Vec2 Tilt) {
    const float Length = glm::length(Tilt);
    // Only longer tilts shrink: (3, 4) becomes (0.6, 0.8), but (0.3, 0.4) stays.
    m_Direction = Length > DeadZone ? Tilt / glm::max(Length, 1.f) : Vec2(0);
}

void Joystick::Hold(Vec2 Point) {
    m_HeldAt = Point;
    SetDirection(Vec2(0));
}

void Joystick::DragTo(Vec2 Point) {
    if (m_HeldAt) {
        SetDirection((Point - *m_HeldAt) / glm::max(Radius, 1.f));
    }
}

void Joystick::LetGo() {
    m_HeldAt.reset();
    SetDirection(Vec2(0));
}

}  // namespace Engine
