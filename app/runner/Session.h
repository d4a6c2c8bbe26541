#pragma once

#include "app/runner/FMatchReport.h"
#include "app/runner/FSessionOptions.h"
#include "app/runner/SimulatedPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Gorvane::App {

// Each error line, with how often it was logged.
using FErrorCounts = std::map<std::string, int>;

// Thrown by a session's steps when the game has been closed, as a window is.
class SessionClosed : public std::runtime_error {
public:
    SessionClosed() : std::runtime_error("The game was closed") {}
};

// One run of the game from a cold start, played by a simulated player; headless, as fast as the machine allows.
// Its steps throw std::runtime_error when the game gets stuck.
class Session {
public:
    static constexpr double FrameTime = 1.0 / 60;

    // Every entry of the engine's log.
    Engine::Event<const Engine::FLogEntry&> EventLogged;
    Engine::Event<> EventFrameEnded;

    // Throws DataFolder::Unavailable when the data directory is set but its store cannot be opened: the run is
    // never played in memory instead.
    explicit Session(FSessionOptions Options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    // From the loading scene to the lobby. Gives the gold that was earned while the player was away.
    int Launch();
    // From the lobby through a match and its results, back to the lobby.
    FMatchReport PlayMatch();
    // The player switches to another app.
    virtual void Leave();

    const FErrorCounts& GetErrors() const { return m_Errors; }

protected:
    // The cold start: the simulated phone is set up and the loading scene is on its way.
    void Boot();
    // One frame; false once the game has been closed. Headless, FrameTime of simulated time.
    virtual bool RunFrame();
    Engine::Runtime& GetRuntime() { return m_Runtime; }

private:
    Engine::FRuntimeOptions MakeRuntimeOptions();
    void SetClock() const;
    EGameMode ChooseMode() const;
    void Run(Engine::Task<> Work);

    FSessionOptions m_Options;
    FErrorCounts m_Errors;
    SimulatedPlayer m_Player;
    int m_MatchesPlayed = 0;
    Engine::Runtime m_Runtime;
};

}  // namespace Gorvane::App
