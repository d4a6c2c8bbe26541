/*
 * Times a city of props in three states: being built and torn down, standing idle, and having
 * props broken at a steady rate. The first makes a new harness in each iteration, while the others
 * build once and step a few frames before timing starts.
 */
#include "content/arenas/Arenas.h"
#include "content/props/Props.h"
#include "engine/testing/Harness.h"
#include "match/arena/Breakable.h"
#include "match/instance/GameInstance.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace Gorvane;

void BuildAndDropCity(benchmark::State& State) {
    for (auto _ : State) {
        // Made inside the loop, so the end of each iteration destroys it and the teardown is timed
        // too.
        Harness Game;
        Content::BuildCity(Content::ECity::Downtown);
        Game.Step();
    }
}
BENCHMARK(BuildAndDropCity)->Unit(benchmark::kMicrosecond);

// Hundreds of untouched props should cost nothing; only the traffic moves.
void FrameOfIdleCity(benchmark::State& State) {
    Harness Game;
    Content::BuildCity(Content::ECity::Downtown);
    Game.Step(2);
    for (auto _ : State) {
        Game.Step();
    }
}
BENCHMARK(FrameOfIdleCity)->Unit(benchmark::kMicrosecond);

// One break every that many frames, each played to its end.
void FrameWithBreakingProps(benchmark::State& State) {
    constexpr int PropCount = 256;
    Harness Game;
    GameInstance::SelectedGameMode = EGameMode::DESTROY;
    std::vector<Breakable*> Props;
    for (int Index = 0; Index < PropCount; ++Index) {
        // Every fourth prop is a house, which gives 64 houses and 192 crates in a row, 6 units
        // apart.
        Props.push_back(&Content::PlaceProp(Index % 4 ? Content::EProp::Crate : Content::EProp::House, {6 * Index, 0}));
    }
    Game.Step(2);
    std::int64_t Frame = 0;
    for (auto _ : State) {
        if (++Frame % State.range(0) == 0) {
            // With an argument of 12, frame 12 breaks prop 1 and frame 24 prop 2. After 256 breaks
            // the row comes round again, so each prop is revived before it is broken.
            Breakable& Prop = *Props[Frame / State.range(0) % PropCount];
            Prop.HandleRevive();
            Prop.OnBreakEvent(1);
        }
        Game.Step();
    }
}
BENCHMARK(FrameWithBreakingProps)->Arg(12)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
