#pragma once

#include "foundation/components/WithTickingCoroutine.h"
#include "match/boosts/BoostImpl.h"

#include <memory>
#include <string>
#include <vector>

namespace Gorvane {

class Hero;

// A hero's active boosts, counted down once a second of game time.
class HeroBoosts final : public Larkspur::WithTickingCoroutine {
public:
    // In the order they were added.
    std::vector<std::unique_ptr<BoostImpl>> BoostsList;
    Engine::Ref<Hero> Owner;

    // The pool tag of a boost's aura.
    static std::string GetVFXTag(EBoostType Type);

    void BeginPlay(Hero& Holder);
    // Every call adds an effect with a timer of its own. A hero that has not begun play takes none.
    void AddBoost(const FBoost& B);
    // Drops the effect without undoing it.
    void RemoveBoost(const BoostImpl* B);
    // The aura, now under the hero; null when the type has none or the pool gives none.
    Engine::Object* AddVFX(EBoostType Type);

protected:
    void OnEnable() override;
    void TickRoutine() override;

private:
    void KeepTicking();

    std::vector<const BoostImpl*> BoostsToRemove;
};

}  // namespace Gorvane
