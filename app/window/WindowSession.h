#pragma once

#include "app/runner/Session.h"

#include <optional>

namespace Engine {
class WindowHost;
}

namespace Gorvane::App {

// The game in a desktop window, in real time: played by a person with the mouse and keys, or by the simulated player
// for a person to watch. Its steps throw SessionClosed once the window has been closed.
class WindowSession final : public Session {
public:
    WindowSession(FSessionOptions Options, Engine::WindowHost& Host);

    // Hands the game to a person until they close the window. Gives the number of matches they finished.
    int Attend();
    // As a phone quits, also after the window was minimised.
    void Leave() override;

protected:
    bool RunFrame() override;

private:
    Engine::WindowHost& m_Host;
};

}  // namespace Gorvane::App
