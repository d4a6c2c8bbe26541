/*
 * Times an empty frame and one with 10'000 updating components.
 */
#include "engine/core/Behaviour.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

class Counter final : public Behaviour {
protected:
    void Update() override { benchmark::DoNotOptimize(++m_Frames); }

private:
    int m_Frames = 0;
};

// The loop's own cost per component with an Update.
void FrameWithUpdatingComponents(benchmark::State& State) {
    Harness Game;
    for (int Index = 0; Index < State.range(0); ++Index) {
        Object::Create("Counter").AddComponent<Counter>();
    }
    Game.Step(2);
    for (auto _ : State) {
        Game.Step();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
// The difference between the two runs, divided by 10'000, is the cost of one component; the run
// with none measures the bare frame.
BENCHMARK(FrameWithUpdatingComponents)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
