#pragma once

#include "match/boosts/BoostImpl.h"

namespace Gorvane {

// Gives the hero a fixed amount of power for good.
class GrowBoostImpl final : public BoostImpl {
public:
    using BoostImpl::BoostImpl;

    void OnAddBoost(Hero& Holder, Engine::Object* Aura) override;
    // The aura has a lifetime and returns by itself; by now it may be another hero's.
    void OnRemoveBoost() override {}
};

}  // namespace Gorvane
