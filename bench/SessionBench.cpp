/*
 * Measures how a session's costs grow with the matches already played. Each measurement plays its
 * matches on a fresh data folder, times saving while that session is still alive, then times new
 * sessions starting on the same folder. The long run is divided by the short one, so a growth near
 * 1 means the cost hardly depends on play, and one near 20 means it follows the number of matches.
 */
#include "app/runner/Session.h"
#include "bench/Stopwatch.h"
#include "engine/testing/TempDirectory.h"
#include "match/instance/GameInstance.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>

namespace {

using namespace Engine;
using namespace Gorvane;

constexpr int FewMatches = 10;
constexpr int ManyMatches = 200;

App::FSessionOptions ArcadeIn(const TempDirectory& Folder) {
    return {.DataDirectory = Folder.GetPath(), .Mode = EGameMode::ARCADE};
}

template <class TWork>
double MedianMicroseconds(TWork Work) {
    std::array<double, 31> Times;
    for (double& Each : Times) {
        Stopwatch Watch;
        Work();
        Each = Watch.Lap();
    }
    // With 31 sorted times the median is the one at index 15, so a few slow outliers do not move
    // it.
    std::ranges::sort(Times);
    return Times[Times.size() / 2];
}

struct FCosts {
    // PeakHeap is in bytes, the other two in microseconds.
    double PeakHeap = 0;
    double Save = 0;
    double Start = 0;
};

// The costs of a new player's session of that many matches, and of the next start on its data.
FCosts MeasureAfter(int Matches) {
    const TempDirectory Folder;
    FCosts Costs;
    {
        App::Session Game(ArcadeIn(Folder));
        Game.EventFrameEnded.Add([&] {
            // The heap is sampled on every 600th frame, so a shorter peak in between can be
            // missed.
            if (Time::FrameCount() % 600 == 0) {
                const struct mallinfo2 Heap = mallinfo2();
                Costs.PeakHeap = std::max(Costs.PeakHeap, static_cast<double>(Heap.uordblks + Heap.hblkhd));
            }
        });
        Game.Launch();
        for (int Match = 0; Match < Matches; ++Match) {
            Game.PlayMatch();
        }
        Costs.Save = MedianMicroseconds(GameInstance::Save);
    }
    // The temporary session is destroyed before the lap is read, so its teardown is part of the
    // start's time.
    Costs.Start = MedianMicroseconds([&] { App::Session(ArcadeIn(Folder)).Launch(); });
    return Costs;
}

// Each growth is the cost after many matches over the cost after a few.
void SessionCostsAgainstMatchesPlayed(benchmark::State& State) {
    for (auto _ : State) {
        const FCosts Few = MeasureAfter(FewMatches);
        const FCosts Many = MeasureAfter(ManyMatches);
        State.counters = {{"start_ms", Many.Start / 1000},
                          {"start_growth", Many.Start / Few.Start},
                          {"save_us", Many.Save},
                          {"save_growth", Many.Save / Few.Save},
                          {"peak_heap_mb", Many.PeakHeap / 1e6},
                          {"peak_heap_growth", Many.PeakHeap / Few.PeakHeap}};
    }
}
BENCHMARK(SessionCostsAgainstMatchesPlayed)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
