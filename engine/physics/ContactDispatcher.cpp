#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Engine {
namespace {

constexpr double Unwatched = std::numeric_limits<double>::infinity();

}  // namespace

void ContactDispatcher::Watch(FColliderProxy& A, FColliderProxy& B) {
    const auto Index = static_cast<std::uint32_t>(m_Pairs.size());
    m_Pairs.push_back({.A = &A,
                       .B = &B,
                       .SlotA = static_cast<std::uint32_t>(A.Pairs.size()),
                       .SlotB = static_cast<std::uint32_t>(B.Pairs.size())});
    A.Pairs.push_back({Unwatched, Index});
    B.Pairs.push_back({Unwatched, Index});
    m_Due.Resize(m_Pairs.size());
    m_Staying.Resize(m_Pairs.size());
    m_Due.Add(Index);
}

void ContactDispatcher::Wake(FColliderProxy& Proxy, bool bAll) {
    // The pairs that stay quiet set the next alarm; those made due set their watches when they are tested.
    Proxy.Alarm = Unwatched;
    for (FColliderProxy::FPairWatch& Each : Proxy.Pairs) {
        if (bAll || Proxy.Drift > Each.Watch) {
            m_Due.Add(Each.Pair);
            Each.Watch = Unwatched;
        } else {
            Proxy.Alarm = std::min(Proxy.Alarm, Each.Watch);
        }
    }
}

void ContactDispatcher::Step() {
    // Hooks can drop pairs and make later ones due, but never add or move one.
    for (std::size_t Word = 0; Word < m_Due.WordCount(); ++Word) {
        for (std::uint64_t Left = m_Due.Word(Word) | m_Staying.Word(Word); Left != 0;) {
            const int Bit = std::countr_zero(Left);
            Visit(Word * 64 + Bit);
            Left = (m_Due.Word(Word) | m_Staying.Word(Word)) & (~std::uint64_t(1) << Bit);
        }
    }
    if (m_Holes > 0 && m_Holes * 4 >= m_Pairs.size()) {
        CloseHoles();
    }
}

std::vector<Collider2D*> ContactDispatcher::FindTouching(const FColliderProxy& Proxy) const {
    std::vector<Collider2D*> Found;
    for (const FPair& Pair : m_Pairs) {
        if (Pair.bTouching && (Pair.A == &Proxy || Pair.B == &Proxy)) {
            Found.push_back(&Pair.Other(Proxy).Owner);
        }
    }
    return Found;
}

inline void ContactDispatcher::Visit(std::size_t Index) {
    m_Due.Remove(Index);
    FPair& Pair = m_Pairs[Index];
    Test(Pair);
    if (!Pair.A) {
        return;
    }
    // A pair that hears stays is tested in every step, and set to be watched when it stops.
    const bool bStaying = Pair.bTouching && Pair.bStayHeard;
    m_Staying.Set(Index, bStaying);
    if (!bStaying) {
        Arm(Index);
    }
}

inline void ContactDispatcher::Test(FPair& Pair) {
    const bool bWasTouching = Pair.bTouching;
    if (!KeepsResult(Pair)) {
        Retest(Pair);
    }
    if (Pair.bTouching != bWasTouching) {
        ReportChange(Pair);
    } else if (Pair.bTouching) {
        if (Pair.bStayHeard) {
            Pair.bStayHeard = ReportStay(Pair);
        }
    } else if (!ReachesOverlap(Pair)) {
        Unlink(Pair);
    }
}

// Sets watches such that, while neither side drifts past its own or takes a new era or reach, the next test would keep
// the result and find the reaches as they are: a step can leave the pair out. A side that moves (by its layer's list)
// gets all the slack from one that stands still.
inline void ContactDispatcher::Arm(std::size_t Index) {
    FPair& Pair = m_Pairs[Index];
    FColliderProxy& A = *Pair.A;
    FColliderProxy& B = *Pair.B;
    // As KeepsResult: positive exactly when the drifts sum to less than the budget. A pair that has just parted
    // looks at the reaches that it passed over while in contact in the next step.
    const double Slack = Pair.Budget - (A.Drift + B.Drift);
    const bool bReachesSeen = Pair.bTouching || (A.ReachEra == Pair.ReachEraA && B.ReachEra == Pair.ReachEraB);
    if (!(Slack > 0 && A.DriftEra == Pair.EraA && B.DriftEra == Pair.EraB && bReachesSeen)) {
        m_Due.Add(Index);
        return;
    }
    // All of it but a margin for rounding, and none when rounding could eat it.
    const double Share = Slack > Pair.Budget * 0x1p-28 ? Slack * (1 - 0x1p-20) : 0;
    const double ShareA = A.bMoving == B.bMoving ? Share * 0.5 : A.bMoving ? Share : 0;
    const double WatchA = A.Pairs[Pair.SlotA].Watch = A.Drift + ShareA;
    const double WatchB = B.Pairs[Pair.SlotB].Watch = B.Drift + (Share - ShareA);
    A.Alarm = std::min(A.Alarm, WatchA);
    B.Alarm = std::min(B.Alarm, WatchB);
}

inline bool ContactDispatcher::ReachesOverlap(FPair& Pair) {
    const FColliderProxy& A = *Pair.A;
    const FColliderProxy& B = *Pair.B;
    if (A.ReachEra == Pair.ReachEraA && B.ReachEra == Pair.ReachEraB) {
        return true;
    }
    Pair.ReachEraA = A.ReachEra;
    Pair.ReachEraB = B.ReachEra;
    return b2TestOverlap(A.Reach, B.Reach);
}

void ContactDispatcher::ReportChange(FPair& Pair) {
    if (Pair.bTouching) {
        Pair.bTrigger = Pair.A->Owner.bIsTrigger || Pair.B->Owner.bIsTrigger;
        Pair.bStayHeard = true;
    }
    Report(MakeEvent(Pair, Pair.bTouching ? EPhase::Enter : EPhase::Exit));
}

inline bool ContactDispatcher::KeepsResult(const FPair& Pair) {
    const FColliderProxy& A = *Pair.A;
    const FColliderProxy& B = *Pair.B;
    return A.DriftEra == Pair.EraA && B.DriftEra == Pair.EraB && A.Drift + B.Drift < Pair.Budget;
}

void ContactDispatcher::Retest(FPair& Pair) {
    const FColliderProxy& A = *Pair.A;
    const FColliderProxy& B = *Pair.B;
    Pair.bTouching = A.Shape.Overlaps(B.Shape);
    Pair.EraA = A.DriftEra;
    Pair.EraB = B.DriftEra;
    Pair.Budget = A.Drift + B.Drift + A.Shape.GetClearance(B.Shape);
}

void ContactDispatcher::Unlink(FPair& Pair) {
    const auto Index = static_cast<std::size_t>(&Pair - m_Pairs.data());
    Release(*Pair.A, Pair.SlotA);
    Release(*Pair.B, Pair.SlotB);
    Pair = {};
    m_Due.Remove(Index);
    m_Staying.Remove(Index);
    ++m_Holes;
}

void ContactDispatcher::Release(FColliderProxy& Proxy, std::uint32_t Slot) {
    FColliderProxy::FPairWatch& Freed = Proxy.Pairs[Slot];
    Freed = Proxy.Pairs.back();
    Proxy.Pairs.pop_back();
    if (Slot < Proxy.Pairs.size()) {
        FPair& Moved = m_Pairs[Freed.Pair];
        (Moved.A == &Proxy ? Moved.SlotA : Moved.SlotB) = Slot;
    }
}

void ContactDispatcher::CloseHoles() {
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < m_Pairs.size(); ++Index) {
        if (!m_Pairs[Index].A) {
            continue;
        }
        const bool bDue = m_Due.Contains(Index);
        const bool bStaying = m_Staying.Contains(Index);
        m_Due.Remove(Index);
        m_Staying.Remove(Index);
        m_Due.Set(Kept, bDue);
        m_Staying.Set(Kept, bStaying);
        const FPair& Pair = m_Pairs[Kept] = m_Pairs[Index];
        Pair.A->Pairs[Pair.SlotA].Pair = static_cast<std::uint32_t>(Kept);
        Pair.B->Pairs[Pair.SlotB].Pair = static_cast<std::uint32_t>(Kept);
        ++Kept;
    }
    m_Pairs.resize(Kept);
    m_Due.Resize(Kept);
    m_Staying.Resize(Kept);
    m_Holes = 0;
}

ContactDispatcher::FEvent ContactDispatcher::MakeEvent(const FPair& Pair, EPhase Phase) {
    return {&Pair.A->Owner, &Pair.B->Owner, Phase, Pair.bTrigger};
}

void ContactDispatcher::Report(const FEvent& Event) {
    m_bDelivering = true;
    Deliver(Event);
    m_bDelivering = false;
    FlushExits();
}

inline bool ContactDispatcher::ReportStay(const FPair& Pair) {
    Collider2D& A = Pair.A->Owner;
    Collider2D& B = Pair.B->Owner;
    m_bDelivering = true;
    const bool bOnA = Pair.bTrigger ? DeliverStay<true>(A, B) : DeliverStay<false>(A, B);
    const bool bOnB = Pair.bTrigger ? DeliverStay<true>(B, A) : DeliverStay<false>(B, A);
    m_bDelivering = false;
    if (!m_PendingExits.empty()) {
        FlushExits();
    }
    return bOnA || bOnB;
}

void ContactDispatcher::FlushExits() {
    if (m_bDelivering) {
        return;
    }
    m_bDelivering = true;
    // By index and by copy: the hooks can cause more exits.
    for (std::size_t Index = 0; Index < m_PendingExits.size(); ++Index) {
        Deliver(FEvent(m_PendingExits[Index]));
    }
    m_PendingExits.clear();
    m_bDelivering = false;
}

void ContactDispatcher::Deliver(const FEvent& Event) {
    DeliverTo(*Event.A, *Event.B, Event);
    DeliverTo(*Event.B, *Event.A, Event);
}

namespace {

// A destroyed object is taken out of the hierarchy before it reads as dead, and never comes back.
bool IsReachable(const Object& Target) {
    return Target.IsActiveInHierarchy();
}

}  // namespace

inline bool ContactDispatcher::HasStayHook(const Behaviour& Listener, std::uint8_t StayBit) {
    return !(Listener.m_UnusedHooks & StayBit);
}

// As DeliverTo, but over the object's stay listeners alone, the others being those that it would pass over, and then
// over the behaviours that their hooks add.
template <bool bTrigger>
bool ContactDispatcher::DeliverStay(Collider2D& Own, Collider2D& Other) {
    constexpr std::uint8_t StayBit = bTrigger ? Behaviour::TriggerStayBit : Behaviour::CollisionStayBit;
    Object& Target = Own.GetObject();
    if (!IsReachable(Target)) {
        return false;
    }
    const std::size_t Listed = Target.GetBehaviours().size();
    bool bHasStayHook = false;
    for (Behaviour* Listener : Target.GetStayListeners(bTrigger)) {
        const bool bCall = Listener->m_bAwake && HasStayHook(*Listener, StayBit);
        if (bCall) {
            if constexpr (bTrigger) {
                Listener->OnTriggerStay2D(Other);
            } else {
                Listener->OnCollisionStay2D(Collision2D{Other});
            }
        }
        bHasStayHook |= HasStayHook(*Listener, StayBit);
        if (bCall && !IsReachable(Target)) {
            return bHasStayHook;
        }
    }
    if (Target.GetBehaviours().size() > Listed) {
        bHasStayHook |= DeliverTo(Own, Other, {&Own, &Other, EPhase::Stay, bTrigger}, Listed);
    }
    return bHasStayHook;
}

bool ContactDispatcher::DeliverTo(Collider2D& Own, Collider2D& Other, const FEvent& Event, std::size_t First) {
    const Object& Target = Own.GetObject();
    const std::vector<Behaviour*>& Listeners = Target.GetBehaviours();
    const std::uint8_t StayBit = Event.bTrigger ? Behaviour::TriggerStayBit : Behaviour::CollisionStayBit;

    bool bHasStayHook = false;
    bool bReachable = IsReachable(Target);
    for (std::size_t Index = First; Index < Listeners.size() && bReachable; ++Index) {
        Behaviour& Listener = *Listeners[Index];
        const bool bCall = Listener.m_bAwake && (Event.Phase != EPhase::Stay || HasStayHook(Listener, StayBit));
        if (bCall) {
            CallHook(Listener, Other, Event);
        }
        bHasStayHook |= HasStayHook(Listener, StayBit);
        // Only a hook can destroy or deactivate the object.
        if (bCall) {
            bReachable = IsReachable(Target);
        }
    }
    return bHasStayHook;
}

void ContactDispatcher::CallHook(Behaviour& Listener, Collider2D& Other, const FEvent& Event) {
    const Collision2D Collision{Other};
    switch (Event.Phase) {
        case EPhase::Enter:
            return Event.bTrigger ? Listener.OnTriggerEnter2D(Other) : Listener.OnCollisionEnter2D(Collision);
        case EPhase::Stay:
            return Event.bTrigger ? Listener.OnTriggerStay2D(Other) : Listener.OnCollisionStay2D(Collision);
        case EPhase::Exit:
            return Event.bTrigger ? Listener.OnTriggerExit2D(Other) : Listener.OnCollisionExit2D(Collision);
    }
}

}  // namespace Engine
