#include "engine/core/Service.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t PhaseCount = static_cast<std::size_t>(EFramePhase::Camera) + 1;

struct FOwned {
    std::unique_ptr<Service> Implementation;
    void (*Forget)(const Service&);
};

std::vector<FOwned> Owned;
std::array<std::vector<Service*>, PhaseCount> Tickers;

std::vector<Service*>& TickersOf(EFramePhase Phase) {
    return Tickers[static_cast<std::size_t>(Phase)];
}

}  // namespace

void Services::Install(std::unique_ptr<Service> Implementation, void (*Forget)(const Service&)) {
    if (Implementation->m_Phase) {
        TickersOf(*Implementation->m_Phase).push_back(Implementation.get());
    }
    Owned.push_back({std::move(Implementation), Forget});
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
        const FOwned Last = std::move(Owned.back());
        Owned.pop_back();
        Last.Forget(*Last.Implementation);
    }
    Tickers = {};
}

}  // namespace Engine
