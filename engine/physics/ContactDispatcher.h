#pragma once

#include "engine/physics/ColliderProxy.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;
class Collider2D;

// Watches pairs of nearby colliders, in the order they met, and calls the contact hooks of their objects. A step
// tests only the pairs that can bring news: those in contact that hear stays, and those whose sides have drifted past
// their watches or taken new reaches since the last test. Private to engine/physics.
class ContactDispatcher {
public:
    void Watch(FColliderProxy& A, FColliderProxy& B);
    // Stops watching the pairs for which Matches(A, B) holds; those in contact get their exits.
    template <class TMatches>
    void Drop(TMatches Matches);
    // To be told of each new shape of a collider in pairs, and whether its drift era or reach changed with it.
    void OnShapeChanged(FColliderProxy& Proxy, bool bNewEraOrReach) {
        if (bNewEraOrReach || Proxy.Drift > Proxy.Alarm) {
            Wake(Proxy, bNewEraOrReach);
        }
    }
    // Tests the pairs that can bring news, in the order they met, and reports what it finds.
    void Step();
    // The other sides of the pairs in contact that hold Proxy.
    std::vector<Collider2D*> FindTouching(const FColliderProxy& Proxy) const;
    template <class TVisit>
    void ForEachPartner(const FColliderProxy& Proxy, TVisit Visit) const;

private:
    enum class EPhase { Enter, Stay, Exit };

    struct FPair {
        // Both null once the pair has been dropped.
        FColliderProxy* A = nullptr;
        FColliderProxy* B = nullptr;
        // While the two sides' drifts, in the eras they had at the last test, sum to less than this, the test keeps
        // its last result. Below any drift until the first test.
        double Budget = -1;
        std::uint32_t EraA = 0;
        std::uint32_t EraB = 0;
        // The two sides' reach eras when the reaches were last found to overlap.
        std::uint32_t ReachEraA = 0;
        std::uint32_t ReachEraB = 0;
        // Where each side lists the pair.
        std::uint32_t SlotA = 0;
        std::uint32_t SlotB = 0;
        bool bTouching = false;
        bool bTrigger = false;
        // Cleared when a stay finds no hook on either side, so that the rest of the contact costs no calls.
        bool bStayHeard = false;

        FColliderProxy& Other(const FColliderProxy& Proxy) const { return A == &Proxy ? *B : *A; }
    };

    struct FEvent {
        Collider2D* A;
        Collider2D* B;
        EPhase Phase;
        bool bTrigger;
    };

    // One bit for each place in the store of pairs.
    class FPairSet {
    public:
        void Resize(std::size_t Count) { m_Words.resize((Count + 63) / 64); }
        void Add(std::size_t Index) { m_Words[Index / 64] |= Bit(Index); }
        void Remove(std::size_t Index) { m_Words[Index / 64] &= ~Bit(Index); }
        void Set(std::size_t Index, bool bIn) { bIn ? Add(Index) : Remove(Index); }
        bool Contains(std::size_t Index) const { return m_Words[Index / 64] & Bit(Index); }
        std::size_t WordCount() const { return m_Words.size(); }
        std::uint64_t Word(std::size_t Index) const { return m_Words[Index]; }

    private:
        static std::uint64_t Bit(std::size_t Index) { return std::uint64_t(1) << (Index % 64); }

        std::vector<std::uint64_t> m_Words;
    };

    // Makes due the pairs of Proxy whose watches it has passed, or all of them.
    void Wake(FColliderProxy& Proxy, bool bAll);
    void Visit(std::size_t Index);
    void Test(FPair& Pair);
    void Arm(std::size_t Index);
    static bool KeepsResult(const FPair& Pair);
    static void Retest(FPair& Pair);
    static bool ReachesOverlap(FPair& Pair);
    void ReportChange(FPair& Pair);
    void Unlink(FPair& Pair);
    void Release(FColliderProxy& Proxy, std::uint32_t Slot);
    void CloseHoles();
    static FEvent MakeEvent(const FPair& Pair, EPhase Phase);
    void Report(const FEvent& Event);
    static void Deliver(const FEvent& Event);
    // These return whether any behaviour has a stay hook for the pair's kind of contact.
    bool ReportStay(const FPair& Pair);
    template <bool bTrigger>
    static bool DeliverStay(Collider2D& Own, Collider2D& Other);
    // Walks the behaviours of Own's object from the one at First on.
    static bool DeliverTo(Collider2D& Own, Collider2D& Other, const FEvent& Event, std::size_t First = 0);
    static void CallHook(Behaviour& Listener, Collider2D& Other, const FEvent& Event);
    static bool HasStayHook(const Behaviour& Listener, std::uint8_t StayBit);
    void FlushExits();

    // Dropped pairs leave holes, closed once there are enough of them, as closing them moves the pairs.
    std::vector<FPair> m_Pairs;
    std::size_t m_Holes = 0;
    // The pairs that the next step tests, and those in contact that it tells of their stays.
    FPairSet m_Due;
    FPairSet m_Staying;
    // Exits caused by a hook wait here until both sides have heard the event in progress.
    std::vector<FEvent> m_PendingExits;
    bool m_bDelivering = false;
};

template <class TMatches>
void ContactDispatcher::Drop(TMatches Matches) {
    for (FPair& Pair : m_Pairs) {
        if (!Pair.A || !Matches(*Pair.A, *Pair.B)) {
            continue;
        }
        if (Pair.bTouching) {
            m_PendingExits.push_back(MakeEvent(Pair, EPhase::Exit));
        }
        Unlink(Pair);
    }
    FlushExits();
}

template <class TVisit>
void ContactDispatcher::ForEachPartner(const FColliderProxy& Proxy, TVisit Visit) const {
    for (const FColliderProxy::FPairWatch& Each : Proxy.Pairs) {
        Visit(m_Pairs[Each.Pair].Other(Proxy));
    }
}

}  // namespace Engine
