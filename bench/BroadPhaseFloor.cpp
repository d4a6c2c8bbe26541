/*
 * Replays recorded collider changes through a bare b2BroadPhase, without bodies or a b2World. Each
 * step first applies its changes to the proxies, then lets UpdatePairs call AddPair for bounds
 * that meet, then drops the pairs that have parted and tests the exact shapes of the rest. m_Pairs
 * and the Partners lists describe the same pairs and must change together. The recording is held
 * by reference and has to outlive this object.
 */
#include "bench/BroadPhaseFloor.h"

#include <algorithm>
#include <cstdint>

namespace Bench {

namespace {

// A proxy carries its shape's index in the pointer itself; it is never dereferenced.
void* ToUserData(std::size_t Shape) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(Shape));
}

std::size_t FromUserData(void* Data) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(Data));
}

}  // namespace

const b2Shape& BroadPhaseFloor::FShape::Get() const {
    return Pose.Radius > 0 ? static_cast<const b2Shape&>(Circle) : Box;
}

BroadPhaseFloor::BroadPhaseFloor(const FRecording& Recording)
    : m_Recording(Recording), m_Shapes(Recording.Shapes.size()) {}

void BroadPhaseFloor::Step(const std::vector<FChange>& Changes) {
    for (const FChange& Change : Changes) {
        Apply(Change);
    }
    m_BroadPhase.UpdatePairs(this);
    std::erase_if(m_Pairs, [this](FPair& Pair) {
        const FShape& A = m_Shapes[Pair.A];
        const FShape& B = m_Shapes[Pair.B];
        // The broad phase keeps enlarged bounds, so a pair may stay here while its shapes are
        // apart; bTouching holds the exact answer.
        if (A.Proxy == b2_nullNode || B.Proxy == b2_nullNode || !m_BroadPhase.TestOverlap(A.Proxy, B.Proxy)) {
            Unlink(Pair.A, Pair.B);
            return true;
        }
        Pair.bTouching = b2TestOverlap(&A.Get(), 0, &B.Get(), 0, A.Pose.GetTransform(), B.Pose.GetTransform());
        return false;
    });
}

FPairs BroadPhaseFloor::GetTouching() const {
    FPairs Touching;
    for (const FPair& Pair : m_Pairs) {
        if (Pair.bTouching) {
            Bench::AddPair(Touching, Pair.A, Pair.B);
        }
    }
    return Touching;
}

void BroadPhaseFloor::AddPair(void* A, void* B) {
    const std::size_t First = FromUserData(A);
    const std::size_t Second = FromUserData(B);
    std::vector<std::size_t>& Partners = m_Shapes[First].Partners;
    // UpdatePairs reports a pair again when one of its proxies moves on, so a known partner is
    // skipped to keep each pair in m_Pairs once.
    if (!m_Recording.CanTouch(First, Second) || std::ranges::find(Partners, Second) != Partners.end()) {
        return;
    }
    Partners.push_back(Second);
    m_Shapes[Second].Partners.push_back(First);
    m_Pairs.push_back({First, Second});
}

void BroadPhaseFloor::Apply(const FChange& Change) {
    FShape& Shape = m_Shapes[Change.Shape];
    Shape.Pose = Change.To;
    if (!Change.To.IsSolid()) {
        if (Shape.Proxy != b2_nullNode) {
            m_BroadPhase.DestroyProxy(std::exchange(Shape.Proxy, b2_nullNode));
            // Walks a copy, because Unlink erases from the list itself. The entries in m_Pairs go
            // later in the same step, when their proxy is found to be null.
            for (const std::size_t Partner : std::vector(Shape.Partners)) {
                Unlink(Change.Shape, Partner);
            }
        }
        return;
    }
    if (!Change.To.IsSameShape(Change.From)) {
        Shape.Box = Change.To.MakeBox();
        Shape.Circle = Change.To.MakeCircle();
    }
    b2AABB Bounds;
    Shape.Get().ComputeAABB(&Bounds, Shape.Pose.GetTransform(), 0);
    if (Shape.Proxy == b2_nullNode) {
        Shape.Proxy = m_BroadPhase.CreateProxy(Bounds, ToUserData(Change.Shape));
    } else {
        const Engine::Vec2 Moved = Change.To.Center - Change.From.Center;
        m_BroadPhase.MoveProxy(Shape.Proxy, Bounds, {Moved.x, Moved.y});
    }
}

void BroadPhaseFloor::Unlink(std::size_t A, std::size_t B) {
    std::erase(m_Shapes[A].Partners, B);
    std::erase(m_Shapes[B].Partners, A);
}

}  // namespace Bench
