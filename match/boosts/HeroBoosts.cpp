/*
 * Runs a hero's boosts from pick-up to expiry. AddBoost makes an effect, takes an aura from the
 * pool, applies both to the owner and sees that the tick is running. Each tick shortens the
 * timers, undoes the effects that have run out and then drops them; the tick stops itself when the
 * list is empty.
 */
#include "match/boosts/HeroBoosts.h"

#include "foundation/audio/Audio.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/boosts/BoostsFactory.h"
#include "match/hero/Hero.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UICombat.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

constexpr float AuraScale = 1.2f;

void AnnounceToPlayer(const FBoost& Boost) {
    if (const GameMode* Mode = GameMode::Find(); Mode && Mode->CombatUI) {
        Mode->CombatUI->ShowBoostTimerOrIndication(Boost);
    }
    Audio::Play("PickUp");
}

}  // namespace

std::string HeroBoosts::GetVFXTag(EBoostType Type) {
    return "VFX_BOOST_" + ToString(Type);
}

void HeroBoosts::BeginPlay(Hero& Holder) {
    Owner = &Holder;
}

void HeroBoosts::AddBoost(const FBoost& B) {
    auto Effect = BoostsFactory::GetBoostImplementation(B);
    // This comes before the aura is taken, so a refused boost leaves nothing borrowed from the
    // pool.
    if (!Effect || !Owner) {
        return;
    }
    Object* Aura = AddVFX(B.Type);
    BoostsList.emplace_back(std::move(Effect))->OnAddBoost(*Owner, Aura);
    if (Owner->bIsPlayer()) {
        AnnounceToPlayer(B);
    }
    KeepTicking();
}

void HeroBoosts::RemoveBoost(const BoostImpl* B) {
    std::erase_if(BoostsList, [B](const auto& Each) { return Each.get() == B; });
}

Object* HeroBoosts::AddVFX(EBoostType Type) {
    Object* Aura = Type == EBoostType::TIME ? nullptr : TheObjectPool::Get(GetVFXTag(Type));
    if (Aura) {
        Transform& Placement = Aura->GetTransform();
        // The parent is set first because the position and scale below are relative to it.
        Placement.SetParent(&GetTransform());
        Placement.SetLocalPosition(Vec3(0));
        Placement.SetLocalScale(Vec3(AuraScale));
    }
    return Aura;
}

// Deactivating the hero ends the tick, but not its boosts.
void HeroBoosts::OnEnable() {
    KeepTicking();
}

void HeroBoosts::KeepTicking() {
    // An inactive hero starts no tick here; OnEnable calls this again when it returns.
    if (!BoostsList.empty() && !IsTicking() && GetObject().IsActiveInHierarchy()) {
        ToggleTickCoroutine(true);
    }
}

void HeroBoosts::TickRoutine() {
    for (const auto& Effect : BoostsList) {
        Effect->BData.TimeLeft -= TickDeltaTimeInSec;
        // With a tick of one second, a TimeLeft of 2.5 goes to 1.5, 0.5 and -0.5, so the boost
        // ends on the third tick.
        if (Effect->BData.TimeLeft <= 0) {
            // The effect is only noted here, since erasing it would break the loop over
            // BoostsList. RemoveBoost then destroys it, so OnRemoveBoost has to come first.
            BoostsToRemove.push_back(Effect.get());
            Effect->OnRemoveBoost();
        }
    }
    for (; !BoostsToRemove.empty(); BoostsToRemove.pop_back()) {
        RemoveBoost(BoostsToRemove.back());
    }
    if (BoostsList.empty()) {
        ToggleTickCoroutine(false);
    }
}

}  // namespace Gorvane
