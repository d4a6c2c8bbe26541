/*
 * Sets the hero's speed factor at the start and puts it back to 1 at the end. The base call comes
 * first in the removal, so the aura is returned even when the owner has gone.
 */
#include "match/boosts/SpeedBoostImpl.h"

#include "engine/core/Log.h"
#include "match/hero/Hero.h"

namespace Gorvane {

void SpeedBoostImpl::OnAddBoost(Hero& Holder, Engine::Object* Aura) {
    BoostImpl::OnAddBoost(Holder, Aura);
    Holder.ApplyNewSpeed(BData.MF);
}

void SpeedBoostImpl::OnRemoveBoost() {
    BoostImpl::OnRemoveBoost();
    if (!Owner) {
        Engine::Log::Error("Cant remove Speed Implementation from a null Owner!");
        return;
    }
    Owner->ApplyNewSpeed(1);
}

}  // namespace Gorvane
