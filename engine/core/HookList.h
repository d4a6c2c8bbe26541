#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

// The behaviours that receive one per-frame hook, in creation order. Those that were disabled, or that do not
// override the hook, drop out as the list is run, so they cost nothing afterwards.
class HookList {
public:
    enum class EHook { FixedUpdate, Update, LateUpdate };

    explicit HookList(EHook Hook);

    // Takes effect with the next Run.
    void Add(Behaviour& Added);
    // Inline, as a list without arrivals, or without members at all, is the common case.
    void Run() {
        if (!m_Arrivals.empty()) {
            MergeArrivals();
        }
        if (!m_Members.empty()) {
            RunMembers();
        }
    }
    // Must come before the memory of destroyed behaviours is freed.
    void ForgetDestroyed();

private:
    void MergeArrivals();
    void RunMembers();
    // The loop of Run, made once for each hook so that no call goes through a switch.
    template <void (Behaviour::*Hook)()>
    void RunEach();

    EHook m_Hook;
    std::uint8_t m_Bit;
    std::vector<Behaviour*> m_Members;
    // With their serials, so that ordering them reads no behaviour.
    struct FArrival {
        std::uint64_t Serial;
        Behaviour* Added;
    };
    std::vector<FArrival> m_Arrivals;
};

}  // namespace Engine
