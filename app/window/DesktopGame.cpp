#include "app/window/DesktopGame.h"

namespace Gorvane::App {

DesktopGame::DesktopGame(const FCommandLine& Command) : m_Host(Command.Window), m_Session(Command.Session, m_Host) {}

}  // namespace Gorvane::App

// The module's entry point, found by its unmangled name.
extern "C" std::unique_ptr<Gorvane::App::WindowGame> GorvaneOpenWindow(const Gorvane::App::FCommandLine& Command) {
    return std::make_unique<Gorvane::App::DesktopGame>(Command);
}
