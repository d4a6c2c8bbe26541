#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;
class Collider2D;
struct FColliderProxy;

// Watches pairs of nearby colliders, in the order they met, and calls the contact hooks of their objects.
// Private to engine/physics.
class ContactDispatcher {
public:
    void Watch(FColliderProxy& A, FColliderProxy& B);
    // Stops watching the pairs for which Matches(A, B) holds; those in contact get their exits.
    template <class TMatches>
    void Drop(TMatches Matches);
    // Tests every pair and reports what it finds.
    void Step();
    // The other sides of the pairs in contact that hold Proxy.
    std::vector<Collider2D*> FindTouching(const FColliderProxy& Proxy) const;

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
        bool bTouching = false;
        bool bTrigger = false;
        // Cleared when a stay finds no hook on either side, so that the rest of the contact costs no calls.
        bool bStayHeard = false;
    };

    struct FEvent {
        Collider2D* A;
        Collider2D* B;
        EPhase Phase;
        bool bTrigger;
    };

    void Test(FPair& Pair);
    static bool KeepsResult(const FPair& Pair);
    static void Retest(FPair& Pair);
    static bool ReachesOverlap(FPair& Pair);
    void ReportChange(FPair& Pair);
    void Unlink(FPair& Pair);
    static FEvent MakeEvent(const FPair& Pair, EPhase Phase);
    // These three return whether any behaviour has a stay hook for the event's kind of contact.
    bool Report(const FEvent& Event);
    static bool Deliver(const FEvent& Event);
    static bool DeliverTo(Collider2D& Own, Collider2D& Other, const FEvent& Event);
    static void CallHook(Behaviour& Listener, Collider2D& Other, const FEvent& Event);
    void FlushExits();

    std::vector<FPair> m_Pairs;
    // Exits caused by a hook wait here until both sides have heard the event in progress.
    std::vector<FEvent> m_PendingExits;
    bool m_bDelivering = false;
    bool m_bHasDroppedPairs = false;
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

}  // namespace Engine
