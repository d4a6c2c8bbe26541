/*
 * Runs a session frame by frame through the window host. Attend boots the game and then drives
 * frames until the host reports no more, reading the profile's match counter on the way; RunFrame
 * and Leave hand the session's runtime to the same host.
 */
#include "app/window/WindowSession.h"

#include "engine/desktop/WindowHost.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

namespace Gorvane::App {
namespace {

// None before the profile has been loaded.
std::optional<int> CountGamesPlayed() {
    if (!GameInstance::Exist() || !GameInstance::I().User->IsLoaded()) {
        return std::nullopt;
    }
    return GameInstance::I().User->Data.GamesPlayed;
}

}  // namespace

WindowSession::WindowSession(FSessionOptions Options, Engine::WindowHost& Host)
    : Session(std::move(Options)), m_Host(Host) {
    m_Host.Attach();
}

int WindowSession::Attend() {
    Boot();
    std::optional<int> GamesBefore;
    while (RunFrame()) {
        if (!GamesBefore) {
            GamesBefore = CountGamesPlayed();
        }
        EventFrameEnded.Raise();
    }
    // With 7 games on the profile at first sight and 9 at the end this gives 2. It gives 0 if the
    // profile never loaded or can no longer be read.
    return GamesBefore ? CountGamesPlayed().value_or(*GamesBefore) - *GamesBefore : 0;
}

void WindowSession::Leave() {
    m_Host.Quit(GetRuntime());
}

bool WindowSession::RunFrame() {
    return m_Host.RunFrame(GetRuntime());
}

}  // namespace Gorvane::App
