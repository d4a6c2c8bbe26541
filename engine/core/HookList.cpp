#include "engine/core/HookList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace Engine {

HookList::HookList(EHook Hook)
    : m_Hook(Hook),
      m_Bit(Hook == EHook::FixedUpdate ? Behaviour::FixedUpdateBit
            : Hook == EHook::Update    ? Behaviour::UpdateBit
                                       : Behaviour::LateUpdateBit) {}

void HookList::Add(Behaviour& Added) {
    if (!((Added.m_UnusedHooks | Added.m_ListedHooks) & m_Bit)) {
        Added.m_ListedHooks |= m_Bit;
        m_Arrivals.push_back({Added.m_Serial, &Added});
    }
}

void HookList::RunMembers() {
    switch (m_Hook) {
        case EHook::FixedUpdate:
            return RunEach<&Behaviour::FixedUpdate>();
        case EHook::Update:
            return RunEach<&Behaviour::Update>();
        case EHook::LateUpdate:
            return RunEach<&Behaviour::LateUpdate>();
    }
}

// Members stay where they are up to the first that drops out; only from there on are they moved up. A behaviour that
// its own hook disables, or that turns out not to override the hook, drops out in the next pass, before the call it
// would not get: staying listed until then keeps its place, which is where a return would have merged it.
template <void (Behaviour::*Hook)()>
void HookList::RunEach() {
    const std::uint8_t Bit = m_Bit;
    const auto Stays = [Bit](Behaviour& Each) {
        if (Each.m_bLive && !(Each.m_UnusedHooks & Bit)) {
            (Each.*Hook)();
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

void HookList::ForgetDestroyed() {
    const auto IsDestroyed = [](const Behaviour* Each) { return !Each->IsAlive(); };
    std::erase_if(m_Members, IsDestroyed);
    std::erase_if(m_Arrivals, [&](const FArrival& Each) { return IsDestroyed(Each.Added); });
}

// Merges from the back, in place.
void HookList::MergeArrivals() {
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

}  // namespace Engine
