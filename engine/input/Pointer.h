#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The one finger of a real screen, a mouse or a touch, in screen pixels from the lower left corner. Its touches go
// to the interface's event system, as the Finger's do; one that lands on no control also holds the on-screen
// stick, while one is up, until it lifts.
class Pointer {
public:
    static void Press(Vec2 Point);
    static void Move(Vec2 Point);
    static void Release();
};

}  // namespace Engine
