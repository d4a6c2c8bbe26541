#pragma once

namespace Engine {

enum class EKey { W, A, S, D, Count };

// The keys being held. The game reads them; the host (a test, the runner) sets them.
// The pointer belongs to the EventSystem.
class Input {
public:
    static bool IsKeyHeld(EKey Key);
    static void SetKeyHeld(EKey Key, bool bHeld);
};

}  // namespace Engine
