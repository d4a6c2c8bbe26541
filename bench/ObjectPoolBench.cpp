/*
 * Times taking one effect from a pool set up for 16, under two resize policies. The first
 * benchmark hands each object back at once, so its pool never runs short; the second keeps taking.
 */
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/components/DisableAfterPlay.h"
#include "foundation/pool/PoolExtensionMethods.h"
#include "tests/support/PoolScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace Larkspur;

void BuildEffect(Object& Root) {
    Root.AddComponent<PoolObject>();
    // The right side of an assignment is evaluated first, so the particle system is added before
    // the component that refers to it.
    Root.AddComponent<DisableAfterPlay>().PS = &Root.AddComponent<ParticleSystem>();
}

void PoolTakeAndReturn(benchmark::State& State) {
    const Runtime Run;
    PoolScene::AddManager({{"VFX_Death", {Template("BP_Effect", BuildEffect)}, 16, Pool::ResizePolicy::LIMIT}});
    for (auto _ : State) {
        PoolExtensionMethods::PoolDestroy(TheObjectPool::Get("VFX_Death", {1, 2, 0}));
    }
}
BENCHMARK(PoolTakeAndReturn);

void PoolReuseTheOldest(benchmark::State& State) {
    const Runtime Run;
    PoolScene::AddManager({{"VFX_Death", {Template("BP_Effect", BuildEffect)}, 16, Pool::ResizePolicy::REUSE}});
    for (auto _ : State) {
        // Nothing is handed back and no frame runs in between, so from the 17th take on the resize
        // policy decides.
        benchmark::DoNotOptimize(TheObjectPool::Get("VFX_Death", {1, 2, 0}));
    }
}
BENCHMARK(PoolReuseTheOldest);

}  // namespace
