#pragma once

#include "app/runner/FMatchReport.h"
#include "app/runner/FSessionOptions.h"
#include "app/runner/SimulatedPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <map>
#include <string>

namespace Gorvane::App {

// Each error line, with how often it was logged.
using FErrorCounts = std::map<std::string, int>;

// One run of the game from a cold start, played headless by a simulated player as fast as the machine allows.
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

    // From the loading scene to the lobby. Gives the gold that was earned while the player was away.
    int Launch();
    // From the lobby through a match and its results, back to the lobby.
    FMatchReport PlayMatch();
    // The player switches to another app.
    void Leave();

    const FErrorCounts& GetErrors() const { return m_Errors; }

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
