#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

// The per-frame hooks of behaviours.
enum class EHook { FixedUpdate, Update, LateUpdate };

// The behaviours that receive one per-frame hook, in creation order. Those that were disabled, or that do not
// override the hook, drop out as the list is run, so they cost nothing afterwards. One type for each hook, so that
// running a list calls its hook without a switch.
template <EHook Hook>
class HookList {
public:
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
    using FCall = void (Behaviour::*)();

    // The hook's bit in a behaviour's hook flags, and the hook itself.
    static constexpr std::uint8_t Bit();
    static constexpr FCall Call();
    void MergeArrivals();
    void RunMembers();

    std::vector<Behaviour*> m_Members;
    // With their serials, so that ordering them reads no behaviour.
    struct FArrival {
        std::uint64_t Serial;
        Behaviour* Added;
    };
    std::vector<FArrival> m_Arrivals;
};

extern template class HookList<EHook::FixedUpdate>;
extern template class HookList<EHook::Update>;
extern template class HookList<EHook::LateUpdate>;

}  // namespace Engine
