/*
 * Does its work at the start: the added seconds stay when the boost's own timer runs out.
 */
#include "match/boosts/TimeBoostImpl.h"

#include "match/modes/GameMode.h"

namespace Gorvane {

void TimeBoostImpl::OnAddBoost(Hero& Holder, Engine::Object* Aura) {
    BoostImpl::OnAddBoost(Holder, Aura);
    if (GameMode* Mode = GameMode::Find()) {
        Mode->AddExtraTime(BData.MF, false);
    }
}

}  // namespace Gorvane
