#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderProxy.h"

namespace Engine {

void ContactDispatcher::Watch(FColliderProxy& A, FColliderProxy& B) {
    m_Pairs.push_back({&A, &B});
    A.Partners.push_back(&B);
    B.Partners.push_back(&A);
}

void ContactDispatcher::Step() {
    // Hooks can drop pairs but never add or erase one, so the list holds still.
    for (FPair& Pair : m_Pairs) {
        if (Pair.A) {
            Test(Pair);
        }
    }
    if (std::exchange(m_bHasDroppedPairs, false)) {
        std::erase_if(m_Pairs, [](const FPair& Pair) { return !Pair.A; });
    }
}

std::vector<Collider2D*> ContactDispatcher::FindTouching(const FColliderProxy& Proxy) const {
    std::vector<Collider2D*> Found;
    for (const FPair& Pair : m_Pairs) {
        if (Pair.bTouching && (Pair.A == &Proxy || Pair.B == &Proxy)) {
            Found.push_back(&(Pair.A == &Proxy ? Pair.B : Pair.A)->Owner);
        }
    }
    return Found;
}

inline void ContactDispatcher::Test(FPair& Pair) {
    const bool bWasTouching = Pair.bTouching;
    if (!KeepsResult(Pair)) [[unlikely]] {
        Retest(Pair);
    }
    if (Pair.bTouching != bWasTouching) {
        ReportChange(Pair);
    } else if (Pair.bTouching) {
        if (Pair.bStayHeard) {
            Pair.bStayHeard = Report(MakeEvent(Pair, EPhase::Stay));
        }
    } else if (!ReachesOverlap(Pair)) {
        Unlink(Pair);
    }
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
    std::erase(Pair.A->Partners, Pair.B);
    std::erase(Pair.B->Partners, Pair.A);
    Pair = {};
    m_bHasDroppedPairs = true;
}

ContactDispatcher::FEvent ContactDispatcher::MakeEvent(const FPair& Pair, EPhase Phase) {
    return {&Pair.A->Owner, &Pair.B->Owner, Phase, Pair.bTrigger};
}

bool ContactDispatcher::Report(const FEvent& Event) {
    m_bDelivering = true;
    const bool bHasStayHook = Deliver(Event);
    m_bDelivering = false;
    FlushExits();
    return bHasStayHook;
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

bool ContactDispatcher::Deliver(const FEvent& Event) {
    const bool bOnA = DeliverTo(*Event.A, *Event.B, Event);
    const bool bOnB = DeliverTo(*Event.B, *Event.A, Event);
    return bOnA || bOnB;
}

bool ContactDispatcher::DeliverTo(Collider2D& Own, Collider2D& Other, const FEvent& Event) {
    const Object& Target = Own.GetObject();
    const std::vector<Behaviour*>& Listeners = Target.GetBehaviours();
    const std::uint8_t StayBit = Event.bTrigger ? Behaviour::TriggerStayBit : Behaviour::CollisionStayBit;
    const auto HasStayHook = [StayBit](const Behaviour& Listener) { return !(Listener.m_UnusedHooks & StayBit); };
    const auto IsReachable = [&Target] { return Target.IsAlive() && Target.IsActiveInHierarchy(); };

    bool bHasStayHook = false;
    bool bReachable = IsReachable();
    for (std::size_t Index = 0; Index < Listeners.size() && bReachable; ++Index) {
        Behaviour& Listener = *Listeners[Index];
        const bool bCall = Listener.m_bAwake && (Event.Phase != EPhase::Stay || HasStayHook(Listener));
        if (bCall) {
            CallHook(Listener, Other, Event);
        }
        bHasStayHook |= HasStayHook(Listener);
        // Only a hook can destroy or deactivate the object.
        if (bCall) {
            bReachable = IsReachable();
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
