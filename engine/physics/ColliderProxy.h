#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Shape2D.h"

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <vector>

namespace Engine {

class BoxCollider2D;
class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

// What the physics world knows about one collider. Private to engine/physics.
struct FColliderProxy final : ITransformObserver {
    FColliderProxy(Collider2D& Collider, const BoxCollider2D* Box) : Owner(Collider), Box(Box) {}

    void OnTransformChanged() override;
    // Whether queries can find it: it is in one of its layer's trees or in its list of moving colliders.
    bool IsIndexed() const { return TreeNode != b2_nullNode || bMoving; }

    FShape2D Shape;
    // Holds the shape, with room to move. Colliders whose reaches overlap are partners, paired in the dispatcher.
    b2AABB Reach{};
    // Counts the reach's changes.
    std::uint32_t ReachEra = 0;
    // At least how far the shape has moved, summed over its changes since the era began. An era ends when the shape
    // becomes empty or changes kind.
    double Drift = 0;
    std::uint32_t DriftEra = 0;
    // Marks the partners of the collider that is looking for new ones.
    std::uint64_t SearchStamp = 0;
    // Counts the colliders in the order they were first enabled. Queries and new contacts follow it, so that what
    // they report does not depend on the trees' layout.
    std::uint64_t Serial = 0;
    // Its pairs in the contact dispatcher, each with the drift up to which the pair needs no test.
    struct FPairWatch {
        double Watch;
        std::uint32_t Pair;
    };
    std::vector<FPairWatch> Pairs;
    // At most the least of those watches.
    double Alarm = 0;

    Collider2D& Owner;
    // The owner, where it is a box.
    const BoxCollider2D* Box;
    // Null while the collider is disabled.
    PhysicsWorld* World = nullptr;
    const Rigidbody2D* Body = nullptr;
    int Layer = 0;
    int TreeNode = b2_nullNode;
    // Whether the node is in the layer's tree of large colliders.
    bool bLarge = false;
    // Whether it is in the layer's list of colliders that have moved, instead of a tree.
    bool bMoving = false;
    bool bShapeStale = false;
    // Whether Shape lags behind the transform, which stays where the reach and the tree hold the collider: queries and
    // new pairs bring it up to date.
    bool bShapeBehind = false;
    bool bSearchPending = false;
    std::vector<Ref<Collider2D>> Ignored;
};

}  // namespace Engine
