/*
 * Owns the services in order of creation and destroys them from the newest back.
 */
#include "engine/core/Service.h"

namespace Engine {
namespace {

struct FOwned {
    std::unique_ptr<Service> Implementation;
    void (*Forget)(const Service&);
};

std::vector<FOwned> Owned;

}  // namespace

void Service::Tick() {}

void Services::Install(std::unique_ptr<Service> Implementation, void (*Forget)(const Service&)) {
    if (Implementation->m_Phase) {
        s_Tickers[static_cast<std::size_t>(*Implementation->m_Phase)].push_back(Implementation.get());
    }
    Owned.push_back({std::move(Implementation), Forget});
}

void Services::DestroyAll() {
    while (!Owned.empty()) {
        // Taken off the list and unregistered before its destructor runs at the end of this pass;
        // a service created meanwhile is destroyed by a later pass.
        const FOwned Last = std::move(Owned.back());
        Owned.pop_back();
        Last.Forget(*Last.Implementation);
    }
    s_Tickers = {};
}

}  // namespace Engine
