/*
 * Drives one run of the engine: construction resets the shared state, Step takes each frame
 * through clocks, objects, services, coroutines and scene loading in a fixed order, and
 * destruction tears it all down. One pointer marks the run in progress, refuses a second and
 * serves Current. Scaled time not yet used up by fixed steps carries over between frames.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Engine {
namespace {

Runtime* CurrentRuntime = nullptr;

}  // namespace

Runtime::Runtime(FRuntimeOptions Options) : m_Options(std::move(Options)) {
    if (CurrentRuntime) {
        throw std::logic_error("Only one Runtime may exist at a time");
    }
    CurrentRuntime = this;
    // Forgets whatever was touched outside a run.
    Services::DestroyAll();
    RunStaticBase::ResetAll();
    Time::s_State = {};
    Log::SetSink(m_Options.Sink);
    Random::Seed(m_Options.Seed);
    Application::PersistentDataPath = m_Options.DataDirectory;
    // First, so that it outlives every worker thread.
    MainThread::Get();
}

Runtime::~Runtime() {
    // Objects go while the services still exist, as their hooks may use them; the pointer is
    // cleared last, so Current works throughout.
    World::Get().DestroyScene(true);
    Scheduler::Get().Clear();
    Services::DestroyAll();
    RunStaticBase::ResetAll();
    CurrentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    if (!CurrentRuntime) {
        throw std::logic_error("No Runtime exists");
    }
    return *CurrentRuntime;
}

// Inline in Step, its only caller, which it would otherwise cost a call and a second set of saved registers.
[[gnu::always_inline]] inline void Runtime::RunFixedSteps(World& Objects) {
    // With 0.05 s owed, two steps of 0.02 run and 0.01 stays for the next frame. The frame's own
    // delta is put back after each step, for the starts and the updates that follow.
    const float FrameDelta = Time::DeltaTime();
    for (; m_FixedTimeOwed >= Time::FixedDeltaTime - Time::Tolerance; m_FixedTimeOwed -= Time::FixedDeltaTime) {
        Time::s_State.DeltaTime = static_cast<float>(Time::FixedDeltaTime);
        Objects.RunFixedUpdate();
        Services::Tick(EFramePhase::Physics);
        Time::s_State.DeltaTime = FrameDelta;
        // What a contact has just enabled gets its Update in this frame.
        Objects.RunStarts();
    }
}

void Runtime::Step(double RealDelta) {
    World& Objects = World::Get();
    Scheduler& Coroutines = Scheduler::Get();

    AdvanceClocks(RealDelta);
    Objects.RunStarts();
    Services::Tick(EFramePhase::Input);
    Objects.RunStarts();
    RunFixedSteps(Objects);
    Objects.RunUpdate();
    Coroutines.RunRoutines();
    Coroutines.RunTasks();
    Services::Tick(EFramePhase::Simulation);
    Objects.RunLateUpdate();
    Services::Tick(EFramePhase::Tweens);
    Services::Tick(EFramePhase::Camera);
    Objects.DestroyDoomed();
    Objects.FreeDestroyed();
    // A load waits until the object and coroutine passes are over, so none of them has the scene
    // replaced under it.
    SceneManager::ApplyPendingLoad();
    MainThread::Get().RunPosted();
}

void Runtime::EnterBackground() {
    SetFocus(false);
    SetPaused(true);
}

void Runtime::EnterForeground(double SecondsAway) {
    SetPaused(false, SecondsAway);
    SetFocus(true);
}

void Runtime::SetFocus(bool bFocused) {
    World::Get().SendFocus(bFocused);
}

void Runtime::SetPaused(bool bPaused, double SecondsAway) {
    // Added before the hooks run, so they already read the real clock with the absence in it;
    // unscaled time stays put.
    Time::s_State.BackgroundTime += SecondsAway;
    World::Get().SendPause(bPaused);
}

void Runtime::AdvanceClocks(double RealDelta) {
    Time::FState& Clocks = Time::s_State;
    // At a time scale of 0 no fixed time is owed, while unscaled time and the frame count still
    // advance.
    const double ScaledDelta = RealDelta * Clocks.TimeScale;
    Clocks.DeltaTime = static_cast<float>(ScaledDelta);
    Clocks.UnscaledDeltaTime = static_cast<float>(RealDelta);
    Clocks.GameTime += ScaledDelta;
    Clocks.UnscaledTime += RealDelta;
    ++Clocks.FrameCount;
    m_FixedTimeOwed += ScaledDelta;
}

}  // namespace Engine
