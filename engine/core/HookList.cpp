#include "engine/core/HookList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace Engine {
template <EHook Hook>
constexpr std::uint8_t HookList<Hook>::Bit() {
    return Hook == EHook::FixedUpdate ? Behaviour::FixedUpdateBit
           : Hook == EHook::Update    ? Behaviour::UpdateBit
                                      : Behaviour::LateUpdateBit;
}

template <EHook Hook>
constexpr typename HookList<Hook>::FCall HookList<Hook>::Call() {
    return Hook == EHook::FixedUpdate ? &Behaviour::FixedUpdate
           : Hook == EHook::Update    ? &Behaviour::Update
                                      : &Behaviour::LateUpdate;
}

template <EHook Hook>
void HookList<Hook>::Add(Behaviour& Added) {
    constexpr std::uint8_t Bit = HookList::Bit();
    if (!((Added.m_UnusedHooks | Added.m_ListedHooks) & Bit)) {
        Added.m_ListedHooks |= Bit;
        m_Arrivals.push_back({Added.m_Serial, &Added});
    }
}

// Members stay where they are up to the first that drops out; only from there on are they moved up. A behaviour that
// its own hook disables, or that turns out not to override the hook, drops out in the next pass, before the call it
// would not get: staying listed until then keeps its place, which is where a return would have merged it.
template <EHook Hook>
void HookList<Hook>::RunMembers() {
    constexpr std::uint8_t Bit = HookList::Bit();
    const auto Stays = [](Behaviour& Each) {
        if (Each.m_bLive && !(Each.m_UnusedHooks & Bit)) {
            (Each.*Call())();
            return true;
        }
        Each.m_ListedHooks &= ~Bit;
        return false;
    };
    const auto End = m_Members.end();
    auto Each = m_Members.begin();
    while (Each != End && Stays(**Each)) {
        ++Each;
    }
    if (Each == End) {
        return;
    }
    auto Kept = Each;
    while (++Each != End) {
        if (Stays(**Each)) {
            *Kept++ = *Each;
        }
    }
    m_Members.erase(Kept, End);
}

template <EHook Hook>
void HookList<Hook>::ForgetDestroyed() {
    const auto IsDestroyed = [](const Behaviour* Each) { return !Each->IsAlive(); };
    std::erase_if(m_Members, IsDestroyed);
    std::erase_if(m_Arrivals, [&](const FArrival& Each) { return IsDestroyed(Each.Added); });
}

// Merges from the back, in place.
template <EHook Hook>
void HookList<Hook>::MergeArrivals() {
    if (m_Arrivals.empty()) {
        return;
    }
    if (!std::ranges::is_sorted(m_Arrivals, {}, &FArrival::Serial)) {
        std::ranges::sort(m_Arrivals, {}, &FArrival::Serial);
    }
    std::size_t Old = m_Members.size();
    std::size_t Free = Old + m_Arrivals.size();
    m_Members.resize(Free);
    while (!m_Arrivals.empty()) {
        if (Old > 0 && m_Members[Old - 1]->m_Serial > m_Arrivals.back().Serial) {
            m_Members[--Free] = m_Members[--Old];
        } else {
            m_Members[--Free] = m_Arrivals.back().Added;
            m_Arrivals.pop_back();
        }
    }
}

template class HookList<EHook::FixedUpdate>;
template class HookList<EHook::Update>;
template class HookList<EHook::LateUpdate>;

}  // namespace Engine
