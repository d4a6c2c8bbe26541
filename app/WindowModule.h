#pragma once

#include "app/FCommandLine.h"
#include "app/window/WindowGame.h"

#include <memory>

namespace Gorvane::App {

// The window, its drawing and its input live in a module beside the executable, which only a run in the window
// loads: a headless run maps none of SDL's libraries. The module takes the rest of the game from the executable.
class WindowModule {
public:
    // Loads the module and opens the window. Throws Engine::NoDisplayError when the module is missing or
    // broken, as when the display gives no window.
    static std::unique_ptr<WindowGame> Open(const FCommandLine& Command);
};

}  // namespace Gorvane::App
