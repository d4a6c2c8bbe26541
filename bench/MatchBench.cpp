#include "app/runner/Session.h"
#include "bench/BroadPhaseFloor.h"
#include "bench/IdiomaticBox2D.h"
#include "bench/MatchRecording.h"
#include "bench/Stopwatch.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

using namespace Bench;
using namespace Gorvane;

// Microseconds, without the first step, which builds the world. False when the baseline's contacts at the end are
// not those the engine found.
template <class TBaseline>
std::optional<double> Replay(const FRecording& Recording) {
    TBaseline Baseline(Recording);
    Stopwatch Watch;
    for (const std::vector<FChange>& Changes : Recording.Steps) {
        Baseline.Step(Changes);
        if (&Changes == &Recording.Steps.front()) {
            Watch.Lap();
        }
    }
    const double Time = Watch.Lap();
    if (!Recording.IsTouchingAsRecorded(Baseline.GetTouching())) {
        return std::nullopt;
    }
    return Time;
}

// Under callgrind with --collect-atstart=no, counts the game's frames of play alone, one frame late: a frame is
// known to be one of play only once it has run.
class PlayCollection {
public:
    void AfterFrame(bool bPlaying) {
        if (bPlaying != m_bCollecting) {
            Toggle();
        }
    }
    ~PlayCollection() {
        if (m_bCollecting) {
            Toggle();
        }
    }

private:
    void Toggle() {
        CALLGRIND_TOGGLE_COLLECT;
        m_bCollecting = !m_bCollecting;
    }

    bool m_bCollecting = false;
};

// The game's whole frame, the simulated player included, against two Box2D baselines that find the same contacts
// from the same shapes and moves: the floor of its broad phase, and a world set up as one would.
void MatchFrameAgainstBox2D(benchmark::State& State, EGameMode Mode) {
    const FRecording Recording = FRecording::Make(Mode);
    double GameTime = 0;
    double FloorTime = 0;
    double WorldTime = 0;
    double Frames = 0;
    for (auto _ : State) {
        {
            PlayCollection Collection;
            Stopwatch Watch;
            PlayFirstMatch(Mode, [&](bool bPlaying) {
                const double FrameCost = Watch.Lap();
                GameTime += bPlaying ? FrameCost : 0;
                Frames += bPlaying;
                Collection.AfterFrame(bPlaying);
            });
        }
        const std::optional<double> Floor = Replay<BroadPhaseFloor>(Recording);
        const std::optional<double> World = Replay<IdiomaticBox2D>(Recording);
        if (!Floor || !World) {
            State.SkipWithError(!Floor ? "The broad-phase floor found other contacts than the engine"
                                       : "The Box2D world found other contacts than the engine");
            return;
        }
        FloorTime += *Floor;
        WorldTime += *World;
    }
    // The baselines read the clock once a replay, the game after every frame.
    GameTime -= Frames * Stopwatch::CostOfALap();
    State.counters["frame_us"] = GameTime / Frames;
    State.counters["floor_us"] = FloorTime / Frames;
    State.counters["world_us"] = WorldTime / Frames;
    State.counters["to_floor"] = GameTime / FloorTime;
    State.counters["to_world"] = GameTime / WorldTime;
    State.counters["simulated_s_per_s"] = Frames * App::Session::FrameTime / (GameTime / 1e6);
}
BENCHMARK_CAPTURE(MatchFrameAgainstBox2D, Arcade, EGameMode::ARCADE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrameAgainstBox2D, Arena, EGameMode::ARENA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrameAgainstBox2D, Destroy, EGameMode::DESTROY)->Unit(benchmark::kMillisecond);

}  // namespace
