/*
 * Compares the engine's frame with a bare Box2D step on the same work: circles led along fixed
 * laps among static boxes. One script of random positions is made first and drives both worlds, so
 * they differ in machinery and not in load. A shared timing function runs a lap in either world,
 * and the results are reported as microseconds per step and as a ratio.
 */
#include "bench/BareBox2D.h"
#include "bench/Stopwatch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

constexpr int MoverCount = 12;
constexpr int StepsPerLap = 1000;
constexpr float MoverRadius = 1;
constexpr float BoxSize = 1.5f;

// The same boxes and the same circular laps for both worlds.
struct FScript {
    explicit FScript(int BoxCount) {
        for (int Index = 0; Index < BoxCount; ++Index) {
            Boxes.push_back({Random::Range(-60.f, 60.f), Random::Range(-40.f, 40.f)});
        }
        for (std::vector<Vec2>& Lap : Laps) {
            const Vec2 Center = Random::InsideUnitCircle() * 20.f;
            for (int Step = 0; Step < StepsPerLap; ++Step) {
                // Step 250 of 1000 gives 90 degrees, a point 20 units above the center. The last
                // step stops just short of the full circle, so the next lap goes on from it
                // without a jump.
                const float Angle = 360 * Deg2Rad * Step / StepsPerLap;
                Lap.push_back(Center + Vec2(std::cos(Angle), std::sin(Angle)) * 20.f);
            }
        }
    }

    std::vector<Vec2> Boxes;
    std::vector<Vec2> Laps[MoverCount];
};

class EngineWorld {
public:
    // The harness is held by reference and must outlive this world. The constructor only creates
    // objects; it runs no frame.
    EngineWorld(const FScript& Script, Harness& Game) : m_Game(Game) {
        for (const Vec2 Position : Script.Boxes) {
            Object& Box = Object::Create("Box");
            Box.GetTransform().SetPosition(Vec3(Position, 0));
            Box.AddComponent<BoxCollider2D>().SetSize(Vec2(BoxSize));
        }
        for (Ref<Transform>& Mover : m_Movers) {
            Object& Circle = Object::Create("Mover");
            Circle.AddComponent<Rigidbody2D>();
            Circle.AddComponent<CircleCollider2D>().SetRadius(MoverRadius);
            Mover = &Circle.GetTransform();
        }
    }

    void Move(int Mover, Vec2 Position) { m_Movers[Mover]->SetPosition(Vec3(Position, 0)); }
    // One frame as long as the fixed step, so that both worlds advance by the same time in a Step.
    void Step() { m_Game.Step(1, Time::FixedDeltaTime); }

private:
    Harness& m_Game;
    Ref<Transform> m_Movers[MoverCount];
};

class BareWorld {
public:
    explicit BareWorld(const FScript& Script) {
        b2PolygonShape Box;
        // SetAsBox takes half extents: 0.75 each way makes the same box 1.5 wide that the engine's
        // collider gets.
        Box.SetAsBox(BoxSize / 2, BoxSize / 2);
        for (const Vec2 Position : Script.Boxes) {
            AddSensor(b2_staticBody, Box, Position);
        }
        b2CircleShape Circle;
        Circle.m_radius = MoverRadius;
        for (b2Body*& Mover : m_Movers) {
            Mover = AddSensor(b2_dynamicBody, Circle, Vec2(0));
        }
    }

    void Move(int Mover, Vec2 Position) { m_Movers[Mover]->SetTransform({Position.x, Position.y}, 0); }
    void Step() { m_World.Step(Time::FixedDeltaTime); }

private:
    b2Body* AddSensor(b2BodyType Type, const b2Shape& Shape, Vec2 Position) {
        b2Body* Body = m_World.AddBody(Type, {Position.x, Position.y});
        BareBox2D::SetSensor(*Body, Shape);
        return Body;
    }

    BareBox2D m_World;
    // The bodies belong to the Box2D world inside m_World, so these pointers are good only as long
    // as it is.
    b2Body* m_Movers[MoverCount];
};

// Works with any world that has Move and Step. Every mover is placed before the step, and the cost
// of placing them counts towards the lap.
template <class TWorld>
double TimeLap(TWorld& World, const FScript& Script) {
    Stopwatch Watch;
    for (int Step = 0; Step < StepsPerLap; ++Step) {
        for (int Mover = 0; Mover < MoverCount; ++Mover) {
            World.Move(Mover, Script.Laps[Mover][Step]);
        }
        World.Step();
    }
    return Watch.Lap();
}

// Twelve circles moved by code among static boxes: the engine's whole frame against a bare Box2D step.
void PhysicsStepAgainstBareBox2D(benchmark::State& State) {
    Harness Game;
    const FScript Script(static_cast<int>(State.range(0)));
    EngineWorld Ours(Script, Game);
    BareWorld Bare(Script);
    // One lap in each world goes unrecorded: it takes the movers to their circles and leaves the
    // costs of first use out of the sums.
    TimeLap(Ours, Script);
    TimeLap(Bare, Script);

    double OurTime = 0;
    double BareTime = 0;
    for (auto _ : State) {
        OurTime += TimeLap(Ours, Script);
        BareTime += TimeLap(Bare, Script);
    }
    // Each iteration runs one lap per world, so 5 iterations make 5000 steps in each sum. A ratio
    // above 1 means that the engine takes longer.
    const double Steps = static_cast<double>(State.iterations()) * StepsPerLap;
    State.counters["engine_us"] = OurTime / Steps;
    State.counters["box2d_us"] = BareTime / Steps;
    State.counters["ratio"] = OurTime / BareTime;
}
BENCHMARK(PhysicsStepAgainstBareBox2D)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
