#pragma once

#include "engine/core/BuildInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string>

namespace Engine {

class World;

struct FRuntimeOptions {
    std::uint64_t Seed = 1;
    EClockSource ClockSource = EClockSource::Simulated;
    std::string AssetsDirectory = BuildInfo::AssetsDirectory();
    // The folder of the preference store; empty keeps the preferences in memory.
    std::string DataDirectory;
    LogSink Sink;
};

// One run of the game: its objects, services and clocks. Only one exists at a time, and the engine's static
// facades (Time, Prefs, SceneManager, Random, Log) all speak to it.
class Runtime {
public:
    explicit Runtime(FRuntimeOptions Options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys every object, with its hooks, and then every service.
    ~Runtime();

    static Runtime& Current();
    const FRuntimeOptions& GetOptions() const { return m_Options; }

    // Runs one frame that took RealDelta seconds.
    void Step(double RealDelta);

    // As on a phone: focus is lost, then the application pauses; it resumes, then focus returns.
    void EnterBackground();
    void EnterForeground(double SecondsAway = 0);
    // Focus alone, as under a system dialog.
    void SetFocus(bool bFocused);
    // Pause alone, as a desktop window is minimised without having had focus. SecondsAway is the real time spent
    // paused; a simulated clock counts it, the system's has counted it by itself.
    void SetPaused(bool bPaused, double SecondsAway = 0);

private:
    void AdvanceClocks(double RealDelta);
    void RunFixedSteps(World& Objects);

    FRuntimeOptions m_Options;
    double m_FixedTimeOwed = 0;
};

}  // namespace Engine
