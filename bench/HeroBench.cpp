/*
 * Measures a game frame with twelve heroes steering among four hundred props. The scene is built
 * and run for a while before the timed loop, so spawning and loading stay out of the result. In
 * the loop a hero is given a new heading at a fixed interval, and every iteration steps the game
 * once.
 */
#include "content/cameras/Cameras.h"
#include "content/heroes/HeroBuilder.h"
#include "content/heroes/HeroLooks.h"
#include "content/modes/ModeTemplates.h"
#include "content/props/Props.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroController.h"
#include "match/hero/HeroVisuals.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

namespace {

using namespace Engine;
using namespace Gorvane;

constexpr int HeroCount = 12;
constexpr int PropCount = 400;
constexpr int FramesBetweenTurns = 15;

// A random point in an area 120 wide and 80 high around the origin.
Vec2 Anywhere() {
    return {Random::Range(-60.f, 60.f), Random::Range(-40.f, 40.f)};
}

Hero& SpawnHero(int Slot) {
    // The controller and the hero refer to each other, so both are built before either BeginPlay,
    // and the hero is placed and revived only after them.
    auto& Controller = Object::Create("Hero").AddComponent<HeroController>();
    Hero& Spawned = Content::BuildHero(Controller);
    Controller.BeginPlay(Spawned);
    Spawned.BeginPlay({"SHADE", 100, 1}, Controller, Slot);
    Spawned.StartRoutine(Spawned.HeroVisuals->LoadVisualForHero());
    Controller.SetPosition(Vec3(Anywhere(), 0));
    Controller.Revive();
    Spawned.OnHelperOff();
    return Spawned;
}

// Heroes of equal power among props too tough to break, so that the load stays the same however long it runs.
void FrameOfHeroesAmongProps(benchmark::State& State) {
    Harness Game;
    Content::AddConfigs(Object::Create("Configs"));
    Content::BuildMainCamera();
    Content::RegisterHeroLooks();
    for (int Index = 0; Index < PropCount; ++Index) {
        Breakable& Prop = Content::PlaceProp(Content::EProp::Car, Anywhere(), Random::Range(0.f, 360.f));
        Prop.LifeTimer->InitialHP = std::numeric_limits<int>::max();
    }
    std::vector<Ref<Hero>> Heroes;
    for (int Slot = 1; Slot <= HeroCount; ++Slot) {
        Heroes.emplace_back(&SpawnHero(Slot));
    }
    Game.Advance(1);

    std::size_t Frame = 0;
    for (auto _ : State) {
        if (Frame++ % FramesBetweenTurns == 0) {
            // Frame has already been incremented: it is 1, 16, 31 here, which picks heroes 0, 1,
            // 2. Each hero so turns once in 12 * 15 = 180 frames.
            const Hero& Turning = *Heroes[Frame / FramesBetweenTurns % HeroCount];
            Turning.MoveComp->Move(Anywhere() - Vec2(Turning.GetTransform().GetPosition()));
        }
        Game.Step();
    }
}
BENCHMARK(FrameOfHeroesAmongProps)->Unit(benchmark::kMicrosecond);

}  // namespace
