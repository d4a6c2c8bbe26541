/*
 * Records what physics sees in a match, and holds the rules by which a replay is judged. Make
 * plays a match with one hook on each side of the physics world: before a step the Recorder notes
 * which colliders changed pose, after it which ones touch. Steps gains one entry per step of play,
 * while the contacts are overwritten each time, so those of the last step remain. Colliders are
 * known by an index into Shapes throughout.
 */
#include "bench/MatchRecording.h"

#include "app/runner/Session.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/core/Service.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace Bench {

using namespace Engine;
using namespace Gorvane;

namespace {

// Calls back in every physics step; the first of a kind ticks before the physics world, the second after it.
template <int Kind>
class StepHook final : public Service {
public:
    // Kind serves only to make two distinct service types out of one class.
    explicit StepHook(std::function<void()> OnStep) : Service(EFramePhase::Physics), m_OnStep(std::move(OnStep)) {}

private:
    void Tick() override { m_OnStep(); }

    std::function<void()> m_OnStep;
};

FPose PoseOf(const Collider2D& Collider) {
    const Transform& Place = Collider.GetTransform();
    const Vec2 Offset = Collider.GetOffset();
    FPose Pose{.Center = Offset == Vec2(0) ? Vec2(Place.GetPosition()) : Vec2(Place.TransformPoint(Vec3(Offset, 0)))};
    // A mirrored object has a negative scale, but its size stays positive: size 2 by 1 at scale
    // (-1.5, 2) gives half sizes 1.5 and 1.
    const Vec2 Scale = glm::abs(Vec2(Place.GetScale()));
    if (const auto* Box = dynamic_cast<const BoxCollider2D*>(&Collider)) {
        Pose.Axis = Normalized(Vec2(Place.GetRight()));
        Pose.HalfSize = Box->GetSize() * Scale * 0.5f;
        // Written as a negated comparison so that NaN also counts as no area.
        if (IsNearlyZero(Pose.Axis) || !(Pose.HalfSize.x > 0 && Pose.HalfSize.y > 0)) {
            return {};
        }
    } else {
        // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at
        // scale (1, 2) becomes 1.
        Pose.Radius = static_cast<const CircleCollider2D&>(Collider).GetRadius() * std::max(Scale.x, Scale.y);
        if (!(Pose.Radius > 0)) {
            return {};
        }
    }
    return Pose;
}

// Follows the colliders through a match, each under the number it got when it was first seen.
class Recorder {
public:
    explicit Recorder(FRecording& Recording) : m_Recording(Recording) {}

    void BeforeStep() {
        // Kept for AfterStep, so that both hooks agree on a step even if the match ends within it.
        m_bStepping = GameMode::bRunning;
        if (!m_bStepping) {
            return;
        }
        m_Live.clear();
        // Starts with empty poses, so a collider that the query no longer finds is recorded as
        // switched off. The query reaches 1000 units from the origin; anything beyond counts as
        // absent.
        std::vector<FPose> Now(m_Poses.size());
        for (Collider2D* Collider : Physics2D::OverlapCircle(Vec2(0), 1000)) {
            const std::size_t Shape = FindShape(*Collider);
            Now.resize(m_Recording.Shapes.size());
            Now[Shape] = PoseOf(*Collider);
            m_Live.emplace_back(Collider, Shape);
        }
        m_Poses.resize(Now.size());
        // Added even when nothing changed, since a replay must take as many steps as the match
        // did.
        std::vector<FChange>& Changes = m_Recording.Steps.emplace_back();
        for (std::size_t Shape = 0; Shape < Now.size(); ++Shape) {
            if (Now[Shape] != m_Poses[Shape]) {
                Changes.push_back({Shape, m_Poses[Shape], Now[Shape]});
            }
        }
        m_Poses = std::move(Now);
    }

    // Only bodies ignore single colliders in the game, so only pairs of bodies are asked.
    void AfterStep() {
        if (!m_bStepping) {
            return;
        }
        m_Recording.Touching.clear();
        m_Recording.Gone.clear();
        m_Recording.IgnoredLayers.assign(Layers::Count, 0);
        for (int Layer = 0; Layer < Layers::Count; ++Layer) {
            for (int Other = 0; Other < Layers::Count; ++Other) {
                // Bit Other is set when the two layers ignore each other: ignoring layers 0 and 3
                // gives 1 + 8 = 9.
                m_Recording.IgnoredLayers[Layer] |= Physics2D::GetIgnoreLayerCollision(Layer, Other) ? 1u << Other : 0;
            }
        }
        for (const auto& [Collider, Shape] : m_Live) {
            if (!Collider || !Collider->IsActiveAndEnabled()) {
                m_Recording.Gone.push_back(Shape);
                continue;
            }
            for (Collider2D* Other : Physics2D::GetContacts(*Collider)) {
                // Throws if the other collider was never numbered by BeforeStep.
                AddPair(m_Recording.Touching, Shape, m_Shapes.at(Other).second);
            }
            for (const auto& [Partner, PartnerShape] : m_Live) {
                if (Partner && m_Recording.Shapes[Shape].Body >= 0 && m_Recording.Shapes[PartnerShape].Body >= 0 &&
                    Physics2D::GetIgnoreCollision(*Collider, *Partner)) {
                    AddIgnored(Shape, PartnerShape);
                }
            }
        }
    }

private:
    std::size_t FindShape(Collider2D& Collider) {
        auto [Entry, bNew] = m_Shapes.try_emplace(&Collider, nullptr, 0);
        // A collider made where a destroyed one was is a new shape.
        if (bNew || !Entry->second.first) {
            // The old index stays with the destroyed collider, whose earlier changes still refer
            // to it.
            Entry->second = {&Collider, m_Recording.Shapes.size()};
            const Rigidbody2D* Body = Collider.GetComponentInParent<Rigidbody2D>();
            // The size is read before the insertion, so new bodies are numbered 0, 1, 2; a known
            // body keeps its number.
            const int BodyIndex = Body ? m_Bodies.try_emplace(Body, m_Bodies.size()).first->second : -1;
            m_Recording.Shapes.push_back({.Layer = Collider.GetObject().GetLayer(), .Body = BodyIndex});
        }
        return Entry->second.second;
    }

    void AddIgnored(std::size_t A, std::size_t B) {
        std::vector<std::size_t>& Ignored = m_Recording.Shapes[A].Ignored;
        // The same pair is asked about after every step. Entries are never removed and carry no
        // step, so a replay applies them from its start.
        if (std::ranges::find(Ignored, B) == Ignored.end()) {
            Ignored.push_back(B);
        }
    }

    FRecording& m_Recording;
    std::map<const Collider2D*, std::pair<Ref<Collider2D>, std::size_t>> m_Shapes;
    std::map<const Rigidbody2D*, int> m_Bodies;
    std::vector<FPose> m_Poses;
    std::vector<std::pair<Ref<Collider2D>, std::size_t>> m_Live;
    bool m_bStepping = false;
};

}  // namespace

b2Transform FPose::GetTransform() const {
    b2Transform Pose;
    Pose.p = {Center.x, Center.y};
    // The axis has length 1, so its parts are the cosine and sine of the angle.
    Pose.q.c = Axis.x;
    Pose.q.s = Axis.y;
    return Pose;
}

b2PolygonShape FPose::MakeBox() const {
    b2PolygonShape Box;
    Box.SetAsBox(HalfSize.x, HalfSize.y);
    Box.m_radius = 0;
    return Box;
}

b2CircleShape FPose::MakeCircle() const {
    b2CircleShape Circle;
    Circle.m_radius = Radius;
    return Circle;
}

bool FRecording::CanTouch(std::size_t A, std::size_t B) const {
    const FShapeRules& First = Shapes[A];
    const FShapeRules& Second = Shapes[B];
    // Scenery shapes all have body -1, so the first test also keeps them from touching one
    // another.
    return First.Body != Second.Body && !(IgnoredLayers[First.Layer] & (1u << Second.Layer)) &&
           std::ranges::find(First.Ignored, B) == First.Ignored.end();
}

std::vector<bool> FRecording::FindUnchanging() const {
    std::vector<bool> bUnchanging(Shapes.size(), false);
    // Needs at least one recorded step. Every shape present at the start appears in it, as a
    // change from the empty pose; one that first appears later stays false.
    for (const FChange& Change : Steps.front()) {
        bUnchanging[Change.Shape] = Change.To.IsSolid();
    }
    for (std::size_t Step = 1; Step < Steps.size(); ++Step) {
        for (const FChange& Change : Steps[Step]) {
            bUnchanging[Change.Shape] = false;
        }
    }
    return bUnchanging;
}

bool FRecording::IsTouchingAsRecorded(const FPairs& Pairs) const {
    FPairs Kept;
    std::ranges::copy_if(Pairs, std::inserter(Kept, Kept.end()), [this](const auto& Pair) {
        // A replay knows nothing of the contact hooks, so it may still report shapes that were
        // switched off during the last step.
        return std::ranges::find(Gone, Pair.first) == Gone.end() && std::ranges::find(Gone, Pair.second) == Gone.end();
    });
    return Kept == Touching;
}

FRecording FRecording::Make(EGameMode Mode) {
    FRecording Recording;
    // The hooks and the Recorder work on these two locals by reference, so both must outlive the
    // session inside PlayFirstMatch.
    Recorder Watcher(Recording);
    PlayFirstMatch(
        Mode, [](bool) {},
        [&] {
            Services::Provide<StepHook<0>>(std::make_unique<StepHook<0>>([&] { Watcher.BeforeStep(); }));
            // The physics world is made here, so that it ticks between the two hooks.
            Physics2D::OverlapCircle(Vec2(0), 1);
            Services::Provide<StepHook<1>>(std::make_unique<StepHook<1>>([&] { Watcher.AfterStep(); }));
        });
    return Recording;
}

void PlayFirstMatch(EGameMode Mode, const std::function<void(bool bPlaying)>& AfterFrame,
                    const std::function<void()>& Before) {
    App::Session Game({.Mode = Mode, .AdAppetite = 0});
    if (Before) {
        Before();
    }
    for (const char* File : {"config/ModeArcade.json", "config/ModeArena.json"}) {
        Json Config = ConfigAssets::LoadFile<Json>(File).value();
        // The player and eleven bots. The override has to be in place before Launch.
        Config["HeroesCount"] = 12;
        AssetFiles::Override(File, DumpJson(Config));
    }
    Game.Launch();
    // Added after Launch, so its frames are not reported. A frame in which game time stands still
    // does not count as play.
    Game.EventFrameEnded.Add([&] { AfterFrame(GameMode::bRunning && Time::DeltaTime() > 0); });
    Game.PlayMatch();
}

void AddPair(FPairs& Pairs, std::size_t A, std::size_t B) {
    // One fixed order makes (5, 2) and (2, 5) the same entry, so sets from different sources can
    // be compared.
    Pairs.emplace(std::min(A, B), std::max(A, B));
}

}  // namespace Bench
