#pragma once

#include "engine/core/Math.h"
#include "match/modes/GameMode.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace Bench {

// A collider's shape in the world, as the engine computes it. One without area is switched off.
struct FPose {
    Engine::Vec2 Center{0};
    // A box's own x axis, of length 1.
    Engine::Vec2 Axis{1, 0};
    Engine::Vec2 HalfSize{0};
    float Radius = 0;

    bool IsSolid() const { return Radius > 0 || (HalfSize.x > 0 && HalfSize.y > 0); }
    bool IsSameShape(const FPose& Other) const { return Radius == Other.Radius && HalfSize == Other.HalfSize; }
    b2Transform GetTransform() const;
    // Boxes have no skin: like the engine's, they end at their faces.
    b2PolygonShape MakeBox() const;
    b2CircleShape MakeCircle() const;
    bool operator==(const FPose&) const = default;
};

// What decides which colliders can touch: a layer, a body (scenery has none) and the colliders it ignores.
struct FShapeRules {
    int Layer = 0;
    int Body = -1;
    std::vector<std::size_t> Ignored;
};

struct FChange {
    std::size_t Shape;
    FPose From;
    FPose To;
};

using FPairs = std::set<std::pair<std::size_t, std::size_t>>;

// A new player's first match as the physics saw it: what changed among the colliders before each step of play, and
// which of them touched after the last one.
struct FRecording {
    std::vector<std::vector<FChange>> Steps;
    std::vector<FShapeRules> Shapes;
    std::vector<std::uint32_t> IgnoredLayers;
    FPairs Touching;
    // Switched off by a contact hook in the last step, which ended their contacts.
    std::vector<std::size_t> Gone;

    bool CanTouch(std::size_t A, std::size_t B) const;
    // Shapes that hold their first pose through the whole match.
    std::vector<bool> FindUnchanging() const;
    // Whether Pairs holds what the engine found touching, leaving out the shapes that are gone.
    bool IsTouchingAsRecorded(const FPairs& Pairs) const;

    static FRecording Make(Gorvane::EGameMode Mode);
};

// Plays a new player's first match, against eleven bots where there are any. The callback runs after every frame
// and learns whether it was a frame of play. Before is called when the runtime exists, before the game starts.
void PlayFirstMatch(Gorvane::EGameMode Mode, const std::function<void(bool bPlaying)>& AfterFrame,
                    const std::function<void()>& Before = {});

// Adds the pair of two shapes, the lower first.
void AddPair(FPairs& Pairs, std::size_t A, std::size_t B);

}  // namespace Bench
