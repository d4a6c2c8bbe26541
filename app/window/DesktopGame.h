#pragma once

#include "app/window/WindowGame.h"
#include "app/window/WindowSession.h"
#include "engine/desktop/WindowHost.h"

namespace Gorvane::App {

// The window module's game: a window on the desktop, and the session that runs in it.
class DesktopGame final : public WindowGame {
public:
    // Throws Engine::NoDisplayError before the session starts.
    explicit DesktopGame(const FCommandLine& Command);

    Session& GetSession() override { return m_Session; }
    int Attend() override { return m_Session.Attend(); }
    bool SaveScreenshot(const std::string& Path) override { return m_Host.SaveScreenshot(Path); }

private:
    Engine::WindowHost m_Host;
    WindowSession m_Session;
};

}  // namespace Gorvane::App
