#include "app/runner/Session.h"
#include "bench/BareBox2D.h"
#include "bench/Stopwatch.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/modes/GameMode.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace Engine;
using namespace Gorvane;

// Plays a new player's first match, against eleven bots where there are any. The callback runs after every frame
// and learns whether it was a frame of play.
void PlayFirstMatch(EGameMode Mode, const std::function<void(bool bPlaying)>& AfterFrame) {
    App::Session Game({.Mode = Mode, .AdAppetite = 0});
    for (const char* File : {"config/ModeArcade.json", "config/ModeArena.json"}) {
        Json Config = ConfigAssets::LoadFile<Json>(File).value();
        Config["HeroesCount"] = 12;
        AssetFiles::Override(File, DumpJson(Config));
    }
    Game.Launch();
    Game.EventFrameEnded.Add([&] { AfterFrame(GameMode::bRunning && Time::DeltaTime() > 0); });
    Game.PlayMatch();
}

// A collider as it stands in the world. One without extent is switched off.
struct FPose {
    Vec2 Center{0};
    float Angle = 0;
    Vec2 HalfSize{0};
    float Radius = 0;
    bool bDynamic = false;
    bool bTrigger = false;

    bool IsSolid() const { return Radius > 0.01f || (HalfSize.x > 0.01f && HalfSize.y > 0.01f); }
    bool operator==(const FPose&) const = default;
};

FPose PoseOf(const Collider2D& Collider) {
    const Transform& Place = Collider.GetTransform();
    const Vec2 Scale = glm::abs(Vec2(Place.GetScale()));
    FPose Pose{.Center = Place.TransformPoint(Vec3(Collider.GetOffset(), 0)),
               .bDynamic = Collider.GetComponentInParent<Rigidbody2D>() != nullptr,
               .bTrigger = Collider.bIsTrigger};
    if (const auto* Box = dynamic_cast<const BoxCollider2D*>(&Collider)) {
        Pose.Angle = Place.GetEulerAngles().z * Deg2Rad;
        Pose.HalfSize = Box->GetSize() * Scale / 2.f;
    } else {
        Pose.Radius = static_cast<const CircleCollider2D&>(Collider).GetRadius() * std::max(Scale.x, Scale.y);
    }
    return Pose;
}

struct FChange {
    std::size_t Shape;
    FPose From;
    FPose To;
};

// What changed among the colliders before each physics step of a match.
struct FRecording {
    std::vector<std::vector<FChange>> Steps;
    std::map<const Collider2D*, std::size_t> Shapes;
    std::vector<FPose> Poses;

    void AddStep() {
        std::vector<FPose> Now(Poses.size());
        for (const Collider2D* Collider : Physics2D::OverlapCircle(Vec2(0), 1000)) {
            const std::size_t Shape = Shapes.try_emplace(Collider, Shapes.size()).first->second;
            Now.resize(Shapes.size());
            Now[Shape] = PoseOf(*Collider);
        }
        Poses.resize(Now.size());
        std::vector<FChange>& Changes = Steps.emplace_back();
        for (std::size_t Shape = 0; Shape < Now.size(); ++Shape) {
            if (Now[Shape] != Poses[Shape]) {
                Changes.push_back({Shape, Poses[Shape], Now[Shape]});
            }
        }
        Poses = std::move(Now);
    }
};

FRecording Record(EGameMode Mode) {
    FRecording Recording;
    double Owed = 0;
    PlayFirstMatch(Mode, [&](bool bPlaying) {
        for (Owed += bPlaying ? Time::DeltaTime() : 0; Owed >= Time::FixedDeltaTime; Owed -= Time::FixedDeltaTime) {
            Recording.AddStep();
        }
    });
    return Recording;
}

void Reshape(b2Body& Body, const FPose& Pose) {
    // As in the game, the bots' sights ignore each other.
    const int16 Group = Pose.bDynamic && Pose.bTrigger ? -1 : 0;
    if (Pose.Radius > 0) {
        b2CircleShape Circle;
        Circle.m_radius = Pose.Radius;
        BareBox2D::SetSensor(Body, Circle, Group);
    } else {
        b2PolygonShape Box;
        Box.SetAsBox(Pose.HalfSize.x, Pose.HalfSize.y);
        BareBox2D::SetSensor(Body, Box, Group);
    }
}

void Apply(const FChange& Change, BareBox2D& World, b2Body*& Body) {
    const FPose& Pose = Change.To;
    if (!Body) {
        Body = World.AddBody(Pose.bDynamic ? b2_dynamicBody : b2_staticBody, {Pose.Center.x, Pose.Center.y});
    }
    if (Pose.IsSolid()) {
        if (Pose.Radius != Change.From.Radius || Pose.HalfSize != Change.From.HalfSize) {
            Reshape(*Body, Pose);
        }
        Body->SetTransform({Pose.Center.x, Pose.Center.y}, Pose.Angle);
    }
    Body->SetEnabled(Pose.IsSolid());
}

// Microseconds, without the first step, which builds the world.
double Replay(const FRecording& Recording) {
    BareBox2D World;
    std::vector<b2Body*> Bodies(Recording.Shapes.size());
    Stopwatch Watch;
    for (const std::vector<FChange>& Changes : Recording.Steps) {
        for (const FChange& Change : Changes) {
            Apply(Change, World, Bodies[Change.Shape]);
        }
        World.Step(Time::FixedDeltaTime);
        if (&Changes == &Recording.Steps.front()) {
            Watch.Lap();
        }
    }
    return Watch.Lap();
}

// The game's whole frame, the simulated player included, against bare Box2D stepping the same shapes and moves.
void MatchFrameAgainstBareBox2D(benchmark::State& State, EGameMode Mode) {
    const FRecording Recording = Record(Mode);
    double GameTime = 0;
    double BareTime = 0;
    double Frames = 0;
    for (auto _ : State) {
        Stopwatch Watch;
        PlayFirstMatch(Mode, [&](bool bPlaying) {
            const double FrameCost = Watch.Lap();
            GameTime += bPlaying ? FrameCost : 0;
            Frames += bPlaying;
        });
        BareTime += Replay(Recording);
    }
    State.counters["frame_us"] = GameTime / Frames;
    State.counters["box2d_us"] = BareTime / Frames;
    State.counters["ratio"] = GameTime / BareTime;
    State.counters["simulated_s_per_s"] = Frames * App::Session::FrameTime / (GameTime / 1e6);
}
BENCHMARK_CAPTURE(MatchFrameAgainstBareBox2D, Arcade, EGameMode::ARCADE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrameAgainstBareBox2D, Arena, EGameMode::ARENA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchFrameAgainstBareBox2D, Destroy, EGameMode::DESTROY)->Unit(benchmark::kMillisecond);

}  // namespace
