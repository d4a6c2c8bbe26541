/*
 * Gives the power once, at the start; the amount is the constant below, not the boost's MF.
 */
#include "match/boosts/GrowBoostImpl.h"

#include "match/hero/Hero.h"

namespace Gorvane {
namespace {

constexpr int GivenPower = 40;

}  // namespace

void GrowBoostImpl::OnAddBoost(Hero& Holder, Engine::Object* Aura) {
    BoostImpl::OnAddBoost(Holder, Aura);
    Holder.AddPower(GivenPower, true);
}

}  // namespace Gorvane
