#include "match/boosts/CarnageBoostImpl.h"

#include "engine/core/Log.h"
#include "match/hero/Hero.h"

#include <algorithm>

namespace Gorvane {
namespace {

constexpr float SpeedFactor = 1.5f;

}  // namespace

void CarnageBoostImpl::OnAddBoost(Hero& Holder, Engine::Object* Aura) {
    BoostImpl::OnAddBoost(Holder, Aura);
    Holder.ApplyNewSpeed(SpeedFactor);
    Holder.AddPower(Engine::TruncateToInt(BData.MF), true);
}

void CarnageBoostImpl::OnRemoveBoost() {
    BoostImpl::OnRemoveBoost();
    if (!Owner) {
        Engine::Log::Error("Cant remove Carnage Implementation from a null Owner!");
        return;
    }
    // A bot revived in the meantime may have less power than it was lent; power at its lowest has no exact negation.
    Owner->AddPower(std::max(Engine::TruncateToInt(-BData.MF), Engine::SaturatingSubtract(0, Owner->PowerLvl)), true);
    Owner->ApplyNewSpeed(1);
}

}  // namespace Gorvane
