#include "engine/core/Service.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::size_t PhaseCount = static_cast<std::size_t>(EFramePhase::Camera) + 1;

std::vector<std::unique_ptr<Service>> Owned;
std::array<std::vector<Service*>, PhaseCount> Tickers;

std::vector<Service*>& TickersOf(EFramePhase Phase) {
    return Tickers[static_cast<std::size_t>(Phase)];
}

}  // namespace

void Services::Install(std::size_t Slot, std::unique_ptr<Service> Implementation) {
    s_Slots.resize(std::max(s_Slots.size(), Slot + 1));
    s_Slots[Slot] = Implementation.get();
    if (Implementation->m_Phase) {
        TickersOf(*Implementation->m_Phase).push_back(Implementation.get());
    }
    Owned.push_back(std::move(Implementation));
}

void Services::Tick(EFramePhase Phase) {
    // By index: a tick may create another service.
    const std::vector<Service*>& Due = TickersOf(Phase);
    for (std::size_t Index = 0; Index < Due.size(); ++Index) {
        Due[Index]->Tick();
    }
}

void Services::DestroyAll() {
    while (!Owned.empty()) {
        const std::unique_ptr<Service> Last = std::move(Owned.back());
        Owned.pop_back();
        std::ranges::replace(s_Slots, Last.get(), static_cast<Service*>(nullptr));
    }
    Tickers = {};
}

}  // namespace Engine
