/*
 * Holds a boost's hero and aura, and gives the aura back to the pool. VFX is emptied as it is
 * handed over, so a second removal returns nothing twice.
 */
#include "match/boosts/BoostImpl.h"

#include "foundation/pool/PoolExtensionMethods.h"
#include "match/hero/Hero.h"

namespace Gorvane {

void BoostImpl::OnAddBoost(Hero& Holder, Engine::Object* Aura) {
    Owner = &Holder;
    if (Aura) {
        VFX = Aura;
    }
}

void BoostImpl::OnRemoveBoost() {
    if (VFX) {
        Larkspur::PoolExtensionMethods::PoolDestroy(std::exchange(VFX, nullptr));
    }
}

}  // namespace Gorvane
