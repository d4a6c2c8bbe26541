#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class EKey { W, A, S, D, Count };
enum class EPointerButton { Primary, Secondary, Count };

// The state of the keyboard and the pointer. The game reads it; the host (a test, the runner) sets it.
class Input {
public:
    static bool IsKeyHeld(EKey Key);
    static void SetKeyHeld(EKey Key, bool bHeld);

    // In screen pixels, from the lower left corner.
    static Vec2 GetPointerPosition();
    static void SetPointerPosition(Vec2 Position);

    static bool IsPointerHeld(EPointerButton Button = EPointerButton::Primary);
    static void SetPointerHeld(bool bHeld, EPointerButton Button = EPointerButton::Primary);
};

}  // namespace Engine
