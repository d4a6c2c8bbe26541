#pragma once

#include "match/boosts/BoostImpl.h"

namespace Gorvane {

// Sets the hero's speed factor to MF while it lasts.
class SpeedBoostImpl final : public BoostImpl {
public:
    using BoostImpl::BoostImpl;

    void OnAddBoost(Hero& Holder, Engine::Object* Aura) override;
    void OnRemoveBoost() override;
};

}  // namespace Gorvane
