#pragma once

#include "match/boosts/BoostImpl.h"

namespace Gorvane {

// Adds MF seconds to the match clock.
class TimeBoostImpl final : public BoostImpl {
public:
    using BoostImpl::BoostImpl;

    void OnAddBoost(Hero& Holder, Engine::Object* Aura) override;
};

}  // namespace Gorvane
