#include "engine/input/Joystick.h"

namespace Engine {

void Joystick::SetDirection(Vec2 Tilt) {
    const float Length = glm::length(Tilt);
    m_Direction = Length > DeadZone ? Tilt / glm::max(Length, 1.f) : Vec2(0);
}

}  // namespace Engine
