#pragma once

#include "engine/core/Object.h"
#include "match/boosts/FBoost.h"

namespace Gorvane {

class Hero;

// One boost at work on one hero; base of the four effects.
class BoostImpl {
public:
    explicit BoostImpl(FBoost Data) : BData(std::move(Data)) {}
    virtual ~BoostImpl() = default;

    // The effect's own copy, whose TimeLeft counts down.
    FBoost BData;
    Engine::Ref<Hero> Owner;
    // The pooled aura, or null.
    Engine::Ref<Engine::Object> VFX;

    // Aura may be null.
    virtual void OnAddBoost(Hero& Holder, Engine::Object* Aura);
    virtual void OnRemoveBoost();
    void SetData(FBoost Data) { BData = std::move(Data); }
};

}  // namespace Gorvane
