/*
 * Times single path searches and whole frames of moving agents on a square navigation grid, once
 * empty and once with 300 random blocks. Both benchmarks build their grid the same way from the
 * block count in the benchmark's argument, before the timed loop begins. Random points then serve
 * as block corners, path ends and agent positions.
 */
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Engine {
namespace {

constexpr float GridSize = 200;
constexpr int AgentCount = 12;
constexpr int FramesPerSecond = 60;
constexpr int FramesPerTrip = 3 * FramesPerSecond;

Vec2 AnyPoint() {
    return Vec2{Random::Value(), Random::Value()} * GridSize;
}

NavGrid GridWithBlocks(std::int64_t BlockCount) {
    NavGrid Grid(Vec2(0), Vec2(GridSize), 1);
    // Blocks may overlap or reach past the grid's upper edges, so 300 blocks close off less than
    // the sum of their areas.
    for (std::int64_t Index = 0; Index < BlockCount; ++Index) {
        const Vec2 Corner = AnyPoint();
        Grid.Block(Corner, Corner + Random::Range(2.f, 6.f));
    }
    return Grid;
}

// One search between two random points.
void FindPath(benchmark::State& State) {
    const Runtime Game;
    const NavGrid Grid = GridWithBlocks(State.range(0));
    PathFinder Finder(Grid);
    std::vector<Vec2> Path;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Finder.FindPath(AnyPoint(), AnyPoint(), Path));
    }
}
BENCHMARK(FindPath)->ArgName("blocks")->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// One frame of a dozen agents that each get a new, far destination every three seconds.
void AgentsFrame(benchmark::State& State) {
    Runtime Game;
    Object::Create("Graph").AddComponent<NavGraph>(GridWithBlocks(State.range(0)));
    std::vector<NavAgent*> Agents;
    for (int Index = 0; Index < AgentCount; ++Index) {
        Agents.push_back(&Object::Create("Agent").AddComponent<NavAgent>());
        Agents.back()->MaxSpeed = 6;
        Agents.back()->GetTransform().SetPosition({AnyPoint(), 0});
    }
    int Frame = 0;
    for (auto _ : State) {
        // Destinations are spread out: frames 0 to 11 give one agent each a new one, and frames 12
        // to 179 give none. Agent 5 is sent off on frames 5, 185, 365 and so on.
        if (Frame < AgentCount) {
            Agents[Frame]->SetDestination({AnyPoint(), 0});
        }
        Frame = (Frame + 1) % FramesPerTrip;
        Game.Step(1.0 / FramesPerSecond);
    }
}
BENCHMARK(AgentsFrame)->ArgName("blocks")->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
