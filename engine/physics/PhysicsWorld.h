#pragma once

#include "engine/core/Service.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// The enabled 2D colliders of a run, in one Box2D tree per layer. Shapes are brought up to date only when they have
// changed and something asks, so colliders at rest cost nothing. Private to engine/physics: see Physics2D.
class PhysicsWorld final : public Service {
public:
    PhysicsWorld() : Service(EFramePhase::Physics) {}
    static PhysicsWorld& Get() { return Services::Get<PhysicsWorld>(); }

    void Add(FColliderProxy& Proxy);
    void Remove(FColliderProxy& Proxy);
    void InvalidateShape(FColliderProxy& Proxy);

    // Direction has length 1.
    std::optional<FRaycastHit2D> Raycast(Vec2 Origin, Vec2 Direction, float Distance, LayerMask Mask);
    std::vector<Collider2D*> Overlap(const FShape2D& Shape, LayerMask Mask);
    std::vector<Collider2D*> GetContacts(const Collider2D& Collider) const;

    void IgnoreCollision(Collider2D& A, Collider2D& B, bool bIgnore);
    void IgnoreLayerCollision(int LayerA, int LayerB, bool bIgnore);
    bool GetIgnoreCollision(const Collider2D& A, const Collider2D& B) const;
    bool GetIgnoreLayerCollision(int LayerA, int LayerB) const;

private:
    struct FLayer {
        b2DynamicTree Tree;
        // Colliders as long as the arena's walls would make every node of the tree above them as large, and every
        // query walk down to them, so they have a tree of their own.
        b2DynamicTree LargeTree;
        // Colliders that have left their first reach, a few dozen at most, scanned by every query: with the few that
        // move (heroes, their sight, traffic), that costs less than moving their nodes in a tree.
        std::vector<FColliderProxy*> Moving;
        std::vector<FColliderProxy*> Stale;
        LayerMask Ignored = 0;
        // How many of its colliders in the trees belong to a body.
        int Bodies = 0;

        b2DynamicTree& TreeOf(const FColliderProxy& Proxy) { return Proxy.bLarge ? LargeTree : Tree; }
    };

    // The colliders of some layers whose reaches overlapped an area, kept for the short casts that follow one another
    // near a hero, which test each reach as it is now. A collider of those layers that takes a new reach there ends the
    // region, and one that leaves the world leaves every region that lists it; a region without layers is unused.
    struct FRegion {
        b2AABB Area{};
        LayerMask Mask = 0;
        std::vector<FColliderProxy*> Proxies;

        bool Covers(const b2AABB& Bounds, LayerMask Of) const { return Mask == Of && Area.Contains(Bounds); }
    };

    void Tick() override;

    template <class TVisit>
    void ForEachLayer(LayerMask Mask, TVisit Visit);
    // Visits the colliders of those layers whose reach overlaps Bounds.
    template <class TVisit>
    void Query(const b2AABB& Bounds, LayerMask Mask, TVisit Visit);

    // Visits the colliders that Query would visit for a short ray's bounds, from a region around them.
    template <class TVisit>
    void QueryNear(const b2AABB& Bounds, LayerMask Mask, TVisit Visit);
    FRegion& FindRegion(const b2AABB& Bounds, LayerMask Mask);
    // Finds a region that covers the bounds, or makes one, and notes it in Hint.
    FRegion& SearchRegion(const b2AABB& Bounds, LayerMask Mask, std::uint8_t& Hint);
    // Where in m_RegionHints the region last found for casts like these is noted.
    std::size_t HintFor(const b2AABB& Bounds, LayerMask Mask) const;
    void EndRegionsAround(const FColliderProxy& Proxy);
    // Wherever its reach has gone since a region listed it.
    void LeaveRegions(const FColliderProxy& Proxy);

    void RefreshShapes(LayerMask Mask) {
        if (Mask & m_StaleLayers) {
            RefreshStaleShapes(Mask);
        }
    }
    void RefreshStaleShapes(LayerMask Mask);
    void RefreshShape(FColliderProxy& Proxy, FLayer& Layer);
    // Whether a collider without pairs surely keeps its reach and its tree, so that it can leave its shape behind.
    static bool StaysPut(const FColliderProxy& Proxy);
    static void CatchUp(FColliderProxy& Proxy);
    void Insert(FColliderProxy& Proxy, FLayer& Layer);
    void Extract(FColliderProxy& Proxy, FLayer& Layer);
    // Follows a new reach: one in a tree moves to the layer's list while it has room.
    void Move(FColliderProxy& Proxy, FLayer& Layer);
    void RequestSearch(FColliderProxy& Proxy);
    void SearchPartners(FColliderProxy& Proxy);
    bool CanTouch(const FColliderProxy& A, const FColliderProxy& B) const;
    void DropForbiddenPairs();

    std::array<FLayer, Layers::Count> m_Layers;
    LayerMask m_UsedLayers = 0;
    // The layers whose lists of stale colliders may not be empty.
    LayerMask m_StaleLayers = 0;
    LayerMask m_LayersWithBodies = 0;
    std::vector<FColliderProxy*> m_PendingSearches;
    std::uint64_t m_SearchStamp = 0;
    std::uint64_t m_SerialCount = 0;
    std::vector<FColliderProxy*> m_Found;
    std::array<FRegion, 16> m_Regions;
    std::size_t m_NextRegion = 0;
    // At least the layers of the regions in use.
    LayerMask m_RegionLayers = 0;
    std::array<std::uint8_t, 64> m_RegionHints{};
    ContactDispatcher m_Contacts;
};

}  // namespace Engine
