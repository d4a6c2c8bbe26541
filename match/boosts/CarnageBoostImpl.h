#pragma once

#include "match/boosts/BoostImpl.h"

namespace Gorvane {

// Lends the hero MF power and some speed while it lasts.
class CarnageBoostImpl final : public BoostImpl {
public:
    using BoostImpl::BoostImpl;

    void OnAddBoost(Hero& Holder, Engine::Object* Aura) override;
    void OnRemoveBoost() override;
};

}  // namespace Gorvane
