/*
 * Keeps enabled colliders findable by area and pairs up those that may touch. A moved collider is
 * only listed as stale; the next query of its layer, or the next Tick, refreshes it. A first or
 * outgrown Reach is indexed, ends the cached regions around it and requests a partner search. Tick
 * refreshes, then searches, then steps the contacts, since a search reads reaches and the contacts
 * need the pairs it adds. Queries pick candidates by Reach, then bring each one's exact shape up
 * to date before testing it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

// How far a collider that has moved once can go on before it has to look for partners again.
constexpr float RoomToMove = 1.5f;
// Half the width or height beyond which a collider counts as large.
constexpr float LargeExtent = 16;
// How many moving colliders a layer lists before the rest move in its tree.
constexpr std::size_t MostMoving = 32;
// How far a region reaches around the first ray that made it, and how long a ray may be to be answered from one.
constexpr float RegionMargin = 3;
// Compared with half the size of the ray's bounds, so a ray may span 16 along each axis and still
// use a region.
constexpr float NearRayExtent = 8;

b2AABB MakeBounds(Vec2 Min, Vec2 Max) {
    return {{Min.x, Min.y}, {Max.x, Max.y}};
}

b2AABB GetBounds(const FShape2D& Shape, float Margin = 0) {
    const Vec2 Extents = Shape.GetExtents() + Margin;
    return MakeBounds(Shape.Center - Extents, Shape.Center + Extents);
}

// b2TestOverlap, with the four differences told at once and one branch, as a cast tests a region's reaches in a row.
bool IsOverlapping(const b2AABB& Reach, const b2AABB& Bounds) {
    using namespace Lanes;
    F4 Each;
    F4 Area;
    std::memcpy(&Each, &Reach, sizeof(Each));
    std::memcpy(&Area, &Bounds, sizeof(Area));
    // Lower holds the lower corner of Area, then that of Each; Upper holds the upper corner of
    // Each, then that of Area. A positive difference is a gap: on x, a reach of 0 to 2 against
    // bounds of 3 to 4 gives 3 - 2 = 1. Edges that just touch give 0 and count as overlapping.
    const F4 Lower = __builtin_shufflevector(Area, Each, 0, 1, 4, 5);
    const F4 Upper = __builtin_shufflevector(Each, Area, 2, 3, 6, 7);
    return !AnyOf(std::bit_cast<U4>(Lower - Upper > 0.f));
}

bool Ignores(const FColliderProxy& Proxy, const Collider2D& Other) {
    return std::ranges::find(Proxy.Ignored, &Other, &Ref<Collider2D>::Get) != Proxy.Ignored.end();
}

void SetIgnored(FColliderProxy& Proxy, Collider2D& Other, bool bIgnore) {
    // Erasing first keeps a collider from being listed twice, and clears out references that have
    // gone empty.
    std::erase_if(Proxy.Ignored, [&](const Ref<Collider2D>& Each) { return !Each || Each.Get() == &Other; });
    if (bIgnore) {
        Proxy.Ignored.emplace_back(&Other);
    }
}

// Out of line, so that a caller that adds to a list with room saves no registers.
[[gnu::noinline]] void Append(std::vector<FColliderProxy*>& Proxies, FColliderProxy& Proxy) {
    Proxies.push_back(&Proxy);
}

void SortBySerial(std::vector<FColliderProxy*>& Proxies) {
    std::ranges::sort(Proxies, {}, &FColliderProxy::Serial);
}

// Rounded up, so that the sum is never short of the drifts it adds up; an era ends before the rounding grows coarse.
void AddDrift(FColliderProxy& Proxy, const FShape2D& Shape) {
    constexpr double LongestEra = 0x1p20;
    const std::optional<double> Drift = Shape.GetDriftFrom(Proxy.Shape);
    if (Drift && Proxy.Drift < LongestEra) {
        Proxy.Drift += *Drift + Proxy.Drift * 0x1p-50;
    } else {
        // The sum starts again at 0, so the era has to change with it: otherwise a pair would
        // compare the new sum with one from before and take it for little movement.
        Proxy.Drift = 0;
        ++Proxy.DriftEra;
    }
}

// Of two hits at the same distance, the collider enabled first wins.
bool IsBefore(const FRaycastHit2D& Hit, const FColliderProxy& Proxy, const FRaycastHit2D& Other,
              const FColliderProxy& OtherProxy) {
    return Hit.Distance < Other.Distance || (Hit.Distance == Other.Distance && Proxy.Serial < OtherProxy.Serial);
}

}  // namespace

void FColliderProxy::OnTransformChanged() {
    // Add sets World before the proxy starts to observe its transform.
    World->InvalidateShape(*this);
}

template <class TVisit>
void PhysicsWorld::ForEachLayer(LayerMask Mask, TVisit Visit) {
    // Clears the lowest set bit each round, so a mask of binary 1010 visits layer 1, then layer 3.
    for (LayerMask Left = Mask & m_UsedLayers; Left != 0; Left &= Left - 1) {
        Visit(m_Layers[std::countr_zero(Left)]);
    }
}

// An indexed collider is in exactly one of three places, the layer's two trees and its Moving
// list, so none is visited twice. Visit must not insert, extract or move colliders, as the trees
// and the list are being walked.
template <class TVisit>
void PhysicsWorld::Query(const b2AABB& Bounds, LayerMask Mask, TVisit Visit) {
    struct FCallback {
        const b2DynamicTree& Tree;
        const b2AABB& Bounds;
        TVisit& Visit;

        bool QueryCallback(int Node) const {
            FColliderProxy& Found = *static_cast<FColliderProxy*>(Tree.GetUserData(Node));
            // Box2D's tree stores fattened boxes, so a node it finds may still have a Reach
            // outside the bounds.
            if (IsOverlapping(Found.Reach, Bounds)) {
                Visit(Found);
            }
            // False would end the tree's query at this node.
            return true;
        }
    };
    ForEachLayer(Mask, [&](const FLayer& Layer) {
        for (const b2DynamicTree* Tree : {&Layer.Tree, &Layer.LargeTree}) {
            const FCallback Callback{*Tree, Bounds, Visit};
            Tree->Query(&Callback, Bounds);
        }
        for (FColliderProxy* Proxy : Layer.Moving) {
            if (IsOverlapping(Proxy->Reach, Bounds)) {
                Visit(*Proxy);
            }
        }
    });
}

inline std::size_t PhysicsWorld::HintFor(const b2AABB& Bounds, LayerMask Mask) const {
    // The sign, exponent and top mantissa bits: cells of a few metres where the heroes play.
    const auto Cell = [](float Value) { return std::bit_cast<std::uint32_t>(Value) >> 20; };
    // Three mantissa bits are left, so between 16 and 32 a cell is 2 wide, and 18.0 and 19.9 fall
    // into the same one. Different casts may share a hint; Covers then sends the wrong ones to the
    // search.
    return (Cell(Bounds.lowerBound.x) * 31 + Cell(Bounds.lowerBound.y) * 17 + Mask) % m_RegionHints.size();
}

// Any region that covers the bounds holds the same colliders there, so a hint can only save the search. The hinted
// region answers most casts, inline.
inline PhysicsWorld::FRegion& PhysicsWorld::FindRegion(const b2AABB& Bounds, LayerMask Mask) {
    std::uint8_t& Hint = m_RegionHints[HintFor(Bounds, Mask)];
    FRegion& Hinted = m_Regions[Hint];
    // Hints start at 0 and may name an unused region. Its mask of 0 cannot match, as QueryNear
    // lets no empty mask through.
    return Hinted.Covers(Bounds, Mask) ? Hinted : SearchRegion(Bounds, Mask, Hint);
}

PhysicsWorld::FRegion& PhysicsWorld::SearchRegion(const b2AABB& Bounds, LayerMask Mask, std::uint8_t& Hint) {
    for (std::size_t Index = 0; Index < m_Regions.size(); ++Index) {
        if (m_Regions[Index].Covers(Bounds, Mask)) {
            Hint = static_cast<std::uint8_t>(Index);
            return m_Regions[Index];
        }
    }
    // Regions are replaced in turn, after 15 comes 0, even if the one replaced is still in use.
    Hint = static_cast<std::uint8_t>(std::exchange(m_NextRegion, (m_NextRegion + 1) % m_Regions.size()));
    FRegion& Region = m_Regions[Hint];
    Region.Area = MakeBounds(Vec2(Bounds.lowerBound.x, Bounds.lowerBound.y) - RegionMargin,
                             Vec2(Bounds.upperBound.x, Bounds.upperBound.y) + RegionMargin);
    Region.Mask = Mask;
    // Layers of the region just replaced may linger here. That costs a needless walk at most,
    // until EndRegionsAround works the mask out again.
    m_RegionLayers |= Mask;
    Region.Proxies.clear();
    // The list stays complete because a collider that later takes a new reach inside the area ends
    // the region.
    Query(Region.Area, Mask, [&](FColliderProxy& Proxy) { Region.Proxies.push_back(&Proxy); });
    return Region;
}

template <class TVisit>
void PhysicsWorld::QueryNear(const b2AABB& Bounds, LayerMask Mask, TVisit Visit) {
    // Regions without layers are unused.
    Mask &= m_UsedLayers;
    if (Mask == 0) {
        return;
    }
    const b2Vec2 Extents = Bounds.GetExtents();
    // Written as a negation so that a NaN out of std::max also takes the full query.
    if (!(std::max(Extents.x, Extents.y) <= NearRayExtent)) {
        Query(Bounds, Mask, Visit);
        return;
    }
    for (FColliderProxy* Proxy : FindRegion(Bounds, Mask).Proxies) {
        if (IsOverlapping(Proxy->Reach, Bounds)) {
            Visit(*Proxy);
        }
    }
}

void PhysicsWorld::EndRegionsAround(const FColliderProxy& Proxy) {
    if (!(m_RegionLayers & Layers::MaskOf(Proxy.Layer))) {
        return;
    }
    m_RegionLayers = 0;
    for (FRegion& Region : m_Regions) {
        // Reach is already the new one. A region that lists the collider from its old reach may
        // live on, since QueryNear tests the current reach of everything listed.
        if ((Region.Mask & Layers::MaskOf(Proxy.Layer)) && b2TestOverlap(Region.Area, Proxy.Reach)) {
            // The list is left as it is: with no layers the region is neither read nor searched
            // for leavers, and it is cleared before its next use.
            Region.Mask = 0;
        }
        m_RegionLayers |= Region.Mask;
    }
}

void PhysicsWorld::LeaveRegions(const FColliderProxy& Proxy) {
    if (!(m_RegionLayers & Layers::MaskOf(Proxy.Layer))) {
        return;
    }
    for (FRegion& Region : m_Regions) {
        if (Region.Mask & Layers::MaskOf(Proxy.Layer)) {
            // The region stays in use for its other colliders. Left in the list, the proxy would
            // still be visited by later casts after its removal.
            std::erase(Region.Proxies, &Proxy);
        }
    }
}

void PhysicsWorld::Add(FColliderProxy& Proxy) {
    Proxy.World = this;
    // Zero means never added before. A collider enabled again keeps its serial, and with it its
    // place in results and ties.
    Proxy.Serial = Proxy.Serial == 0 ? ++m_SerialCount : Proxy.Serial;
    // Read only here, so a new layer on the object counts from the next Add. Until then the
    // proxy's lists, trees and mask bits are all found through this number.
    Proxy.Layer = Clamp(Proxy.Owner.GetObject().GetLayer(), 0, Layers::Count - 1);
    m_UsedLayers |= Layers::MaskOf(Proxy.Layer);
    Proxy.Owner.GetTransform().AddObserver(Proxy);
    // Only lists the proxy as stale; its first refresh computes the shape, inserts it and requests
    // its search.
    InvalidateShape(Proxy);
}

void PhysicsWorld::Remove(FColliderProxy& Proxy) {
    FLayer& Layer = m_Layers[Proxy.Layer];
    Proxy.World = nullptr;
    Proxy.bShapeBehind = false;
    Proxy.Owner.GetTransform().RemoveObserver(Proxy);
    if (std::exchange(Proxy.bShapeStale, false)) {
        std::erase(Layer.Stale, &Proxy);
    }
    if (std::exchange(Proxy.bSearchPending, false)) {
        std::erase(m_PendingSearches, &Proxy);
    }
    // A collider disabled before its first refresh was not inserted yet and has nothing to take
    // out.
    if (Proxy.IsIndexed()) {
        Extract(Proxy, Layer);
        LeaveRegions(Proxy);
    }
    if (!Proxy.Pairs.empty()) {
        // Comes last because exits run hooks, which then find the proxy already gone from every
        // list of the world.
        m_Contacts.Drop([&](const FColliderProxy& A, const FColliderProxy& B) { return &A == &Proxy || &B == &Proxy; });
    }
}

void PhysicsWorld::InvalidateShape(FColliderProxy& Proxy) {
    // Keeps one entry per proxy however often it moves between refreshes.
    if (std::exchange(Proxy.bShapeStale, true)) {
        return;
    }
    m_StaleLayers |= Layers::MaskOf(Proxy.Layer);
    std::vector<FColliderProxy*>& Stale = m_Layers[Proxy.Layer].Stale;
    if (Stale.size() == Stale.capacity()) [[unlikely]] {
        return Append(Stale, Proxy);
    }
    Stale.push_back(&Proxy);
}

std::optional<FRaycastHit2D> PhysicsWorld::Raycast(Vec2 Origin, Vec2 Direction, float Distance, LayerMask Mask) {
    RefreshShapes(Mask);
    // An infinite distance times a zero component of Direction would be NaN; with the largest
    // float instead, that component stays 0.
    const Vec2 End = Origin + Direction * std::min(Distance, std::numeric_limits<float>::max());
    std::optional<FRaycastHit2D> Nearest;
    const FColliderProxy* NearestProxy = nullptr;
    QueryNear(MakeBounds(glm::min(Origin, End), glm::max(Origin, End)), Mask, [&](FColliderProxy& Proxy) {
        CatchUp(Proxy);
        const std::optional<FRaycastHit2D> Hit = Proxy.Shape.Raycast(Origin, Direction);
        // The shape's cast knows no length, so hits past the end are dropped here. The tie-break
        // makes the result independent of the order in which trees and lists are visited.
        if (Hit && Hit->Distance <= Distance && (!Nearest || IsBefore(*Hit, Proxy, *Nearest, *NearestProxy))) {
            Nearest = Hit;
            Nearest->Collider = &Proxy.Owner;
            NearestProxy = &Proxy;
        }
    });
    return Nearest;
}

std::vector<Collider2D*> PhysicsWorld::Overlap(const FShape2D& Shape, LayerMask Mask) {
    RefreshShapes(Mask);
    m_Found.clear();
    Query(GetBounds(Shape), Mask, [&](FColliderProxy& Proxy) {
        CatchUp(Proxy);
        if (Shape.Overlaps(Proxy.Shape)) {
            m_Found.push_back(&Proxy);
        }
    });
    // The order of finds depends on the layout of the trees; serials give callers a stable one.
    SortBySerial(m_Found);
    std::vector<Collider2D*> Found(m_Found.size());
    std::ranges::transform(m_Found, Found.begin(), [](const FColliderProxy* Proxy) { return &Proxy->Owner; });
    return Found;
}

std::vector<Collider2D*> PhysicsWorld::GetContacts(const Collider2D& Collider) const {
    return m_Contacts.FindTouching(*Collider.m_Proxy);
}

void PhysicsWorld::IgnoreCollision(Collider2D& A, Collider2D& B, bool bIgnore) {
    if (Ignores(*A.m_Proxy, B) == bIgnore) {
        return;
    }
    // Both sides are written together, so the test above and CanTouch need to read only one of
    // them.
    SetIgnored(*A.m_Proxy, B, bIgnore);
    SetIgnored(*B.m_Proxy, A, bIgnore);
    if (bIgnore) {
        DropForbiddenPairs();
    } else if (A.m_Proxy->World) {
        RequestSearch(*A.m_Proxy);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int LayerA, int LayerB, bool bIgnore) {
    for (const auto& [Layer, Other] : {std::pair(LayerA, LayerB), std::pair(LayerB, LayerA)}) {
        LayerMask& Ignored = m_Layers.at(Layer).Ignored;
        // Ignoring layers 3 and 5 sets bit 5 for layer 3 and bit 3 for layer 5, so either side's
        // mask gives the answer.
        Ignored = bIgnore ? Ignored | Layers::MaskOf(Other) : Ignored & ~Layers::MaskOf(Other);
    }
    if (bIgnore) {
        DropForbiddenPairs();
        return;
    }
    const Vec2 Far(std::numeric_limits<float>::max());
    m_Found.clear();
    // Covers the whole plane to reach every indexed collider of LayerA. Those not indexed yet
    // search on their first refresh, and partners in LayerB are found from this side.
    Query(MakeBounds(-Far, Far), Layers::MaskOf(LayerA), [this](FColliderProxy& Proxy) { m_Found.push_back(&Proxy); });
    SortBySerial(m_Found);
    for (FColliderProxy* Proxy : m_Found) {
        RequestSearch(*Proxy);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& A, const Collider2D& B) const {
    return Ignores(*A.m_Proxy, B);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int LayerA, int LayerB) const {
    return m_Layers.at(LayerA).Ignored & Layers::MaskOf(LayerB);
}

void PhysicsWorld::Tick() {
    RefreshShapes(Layers::All);
    for (FColliderProxy* Proxy : m_PendingSearches) {
        SearchPartners(*Proxy);
    }
    // Cleared before the step, whose hooks may request further searches; those wait for the next
    // Tick.
    m_PendingSearches.clear();
    m_Contacts.Step();
}

// Flattened, so that each collider's refresh comes inline: every step, and every cast after a change, runs this.
[[gnu::flatten]] void PhysicsWorld::RefreshStaleShapes(LayerMask Mask) {
    const LayerMask Stale = Mask & m_StaleLayers;
    m_StaleLayers &= ~Mask;
    ForEachLayer(Stale, [this](FLayer& Layer) {
        // A refresh must not invalidate a shape of the same layer, as that would append to the
        // list being walked.
        for (FColliderProxy* Proxy : Layer.Stale) {
            RefreshShape(*Proxy, Layer);
        }
        Layer.Stale.clear();
    });
}

void PhysicsWorld::RefreshShape(FColliderProxy& Proxy, FLayer& Layer) {
    Proxy.bShapeStale = false;
    Proxy.bShapeBehind = StaysPut(Proxy);
    if (Proxy.bShapeBehind) {
        return;
    }
    const FShape2D Shape = Proxy.Owner.ComputeShape();
    // Only pairs read the drift, and a new pair starts from the drift it finds.
    const bool bPaired = !Proxy.Pairs.empty();
    const std::uint32_t DriftEra = Proxy.DriftEra;
    if (bPaired) {
        // Has to come before the new shape replaces the old one, from which the drift is measured.
        AddDrift(Proxy, Shape);
    }
    Proxy.Shape = Shape;
    const Vec2 Extents = Proxy.Shape.GetExtents();
    const b2AABB Bounds = MakeBounds(Proxy.Shape.Center - Extents, Proxy.Shape.Center + Extents);
    const bool bLarge = std::max(Extents.x, Extents.y) > LargeExtent;
    if (Proxy.TreeNode != b2_nullNode && Proxy.bLarge != bLarge) {
        // Has to come before bLarge changes, as TreeOf uses it to find the tree that holds the
        // node. The proxy is then inserted again below. One in the Moving list is in neither tree,
        // so its size does not matter.
        Extract(Proxy, Layer);
    }
    bool bNewReach = true;
    if (!Proxy.IsIndexed()) {
        Proxy.Reach = Bounds;
        ++Proxy.ReachEra;
        Proxy.bLarge = bLarge;
        Insert(Proxy, Layer);
    } else if (!Proxy.Reach.Contains(Bounds)) {
        // The first reach fits tightly; later ones get room. A box of half width 1 that moves from
        // x = 0 to 0.1 leaves its reach of -1 to 1 and gets -2.4 to 2.6, which lasts until its
        // centre passes 1.6 or -1.4.
        Proxy.Reach = GetBounds(Proxy.Shape, RoomToMove);
        ++Proxy.ReachEra;
        Move(Proxy, Layer);
    } else {
        bNewReach = false;
    }
    if (bNewReach) {
        EndRegionsAround(Proxy);
        RequestSearch(Proxy);
    }
    if (bPaired) {
        m_Contacts.OnShapeChanged(Proxy, bNewReach || Proxy.DriftEra != DriftEra);
    }
}

// A refresh could have work to do for a collider with pairs, which need its drift, for one not
// indexed yet, and for one that might leave its reach or become large. What remains only needs its
// shape when a query or a search asks for it.
bool PhysicsWorld::StaysPut(const FColliderProxy& Proxy) {
    return Proxy.Box && Proxy.Pairs.empty() && Proxy.IsIndexed() && !Proxy.bLarge &&
           Proxy.Box->KeepsWithin(Proxy.Reach, LargeExtent);
}

// Only for a collider that has not changed since its last refresh, as then its transform gives the shape it left.
void PhysicsWorld::CatchUp(FColliderProxy& Proxy) {
    assert(!Proxy.bShapeStale);
    if (std::exchange(Proxy.bShapeBehind, false)) {
        Proxy.Shape = Proxy.Owner.ComputeShape();
    }
}

void PhysicsWorld::Insert(FColliderProxy& Proxy, FLayer& Layer) {
    // Looked up only on insertion and kept until the next one, so Extract takes back exactly what
    // was counted here.
    Proxy.Body = Proxy.Owner.GetComponentInParent<Rigidbody2D>();
    Proxy.TreeNode = Layer.TreeOf(Proxy).CreateProxy(Proxy.Reach, &Proxy);
    if (Proxy.Body && Layer.Bodies++ == 0) {
        m_LayersWithBodies |= Layers::MaskOf(Proxy.Layer);
    }
}

void PhysicsWorld::Extract(FColliderProxy& Proxy, FLayer& Layer) {
    if (std::exchange(Proxy.bMoving, false)) {
        std::erase(Layer.Moving, &Proxy);
    } else {
        // The node is cleared along with its removal, so the proxy no longer holds a number that
        // the tree may give to another.
        Layer.TreeOf(Proxy).DestroyProxy(std::exchange(Proxy.TreeNode, b2_nullNode));
    }
    if (Proxy.Body && --Layer.Bodies == 0) {
        m_LayersWithBodies &= ~Layers::MaskOf(Proxy.Layer);
    }
}

void PhysicsWorld::Move(FColliderProxy& Proxy, FLayer& Layer) {
    // Queries read the reach of a listed collider straight from its proxy, so there is nothing to
    // follow.
    if (Proxy.bMoving) {
        return;
    }
    // With 32 listed, the rest stay in their tree. The zero displacement asks Box2D for no extra
    // room ahead.
    if (Layer.Moving.size() == MostMoving) {
        Layer.TreeOf(Proxy).MoveProxy(Proxy.TreeNode, Proxy.Reach, b2Vec2_zero);
        return;
    }
    Layer.TreeOf(Proxy).DestroyProxy(std::exchange(Proxy.TreeNode, b2_nullNode));
    // It stays listed until it is removed from the world. The count of bodies is untouched, since
    // the collider is still indexed.
    Layer.Moving.push_back(&Proxy);
    Proxy.bMoving = true;
}

void PhysicsWorld::RequestSearch(FColliderProxy& Proxy) {
    if (!std::exchange(Proxy.bSearchPending, true)) {
        m_PendingSearches.push_back(&Proxy);
    }
}

void PhysicsWorld::SearchPartners(FColliderProxy& Proxy) {
    Proxy.bSearchPending = false;
    ++m_SearchStamp;
    // Current partners carry this search's stamp and are skipped below, so no pair is watched
    // twice. A fresh stamp per search saves clearing the old ones.
    m_Contacts.ForEachPartner(Proxy, [this](FColliderProxy& Partner) { Partner.SearchStamp = m_SearchStamp; });
    m_Found.clear();
    // A collider without a body touches only those with one.
    const LayerMask Mask = ~m_Layers[Proxy.Layer].Ignored & (Proxy.Body ? Layers::All : m_LayersWithBodies);
    Query(Proxy.Reach, Mask, [&](FColliderProxy& Other) {
        if (Other.SearchStamp != m_SearchStamp && CanTouch(Proxy, Other)) {
            m_Found.push_back(&Other);
        }
    });
    // Pairs are reported in the order they met, so sorting keeps the layout of the trees out of
    // the order of events.
    SortBySerial(m_Found);
    // Both shapes must be current before the pair exists, as a paired collider measures its drift
    // from the shape it holds. Tick has refreshed every layer by now, as CatchUp demands.
    CatchUp(Proxy);
    for (FColliderProxy* Other : m_Found) {
        CatchUp(*Other);
        m_Contacts.Watch(Proxy, *Other);
    }
}

bool PhysicsWorld::CanTouch(const FColliderProxy& A, const FColliderProxy& B) const {
    // Equal bodies also cover a collider against itself and scenery against scenery.
    return A.Body != B.Body && !(m_Layers[A.Layer].Ignored & Layers::MaskOf(B.Layer)) && !Ignores(A, B.Owner);
}

void PhysicsWorld::DropForbiddenPairs() {
    // Goes through every watched pair with the rule that SearchPartners applies, so a pair is
    // dropped exactly when it would no longer be accepted.
    m_Contacts.Drop([this](const FColliderProxy& A, const FColliderProxy& B) { return !CanTouch(A, B); });
}

}  // namespace Engine
