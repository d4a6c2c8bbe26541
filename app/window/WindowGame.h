#pragma once

#include "app/FCommandLine.h"
#include "app/runner/Session.h"

#include <memory>
#include <string>

namespace Gorvane::App {

// The game in a desktop window, as the window module hands it to gorvane.
class WindowGame {
public:
    virtual ~WindowGame() = default;

    // The session in the window, which the simulated player plays as it plays a headless one.
    virtual Session& GetSession() = 0;
    // Hands the game to a person until they close the window. Gives the number of matches they finished.
    virtual int Attend() = 0;
    // Writes the last frame drawn as a PNG; logs and gives false when it cannot.
    virtual bool SaveScreenshot(const std::string& Path) = 0;
};

// The module's entry point, exported under the name below: opens the window and the session in it. Throws
// Engine::NoDisplayError.
using FOpenWindow = std::unique_ptr<WindowGame> (*)(const FCommandLine& Command);
inline constexpr const char* OpenWindowSymbol = "GorvaneOpenWindow";

}  // namespace Gorvane::App
