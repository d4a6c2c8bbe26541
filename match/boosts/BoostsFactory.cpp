/*
 * Maps each boost type to its effect class, and fills the arena with random pick-ups at the start
 * of a match. The pick-ups are loaded one after another in a routine, so the match start does not
 * wait for them.
 */
#include "match/boosts/BoostsFactory.h"

#include "engine/assets/AssetLoader.h"
#include "match/boosts/BoostPickUp.h"
#include "match/boosts/CarnageBoostImpl.h"
#include "match/boosts/GrowBoostImpl.h"
#include "match/boosts/SpeedBoostImpl.h"
#include "match/boosts/TimeBoostImpl.h"
#include "match/config/Configs.h"
#include "match/modes/GameMode.h"

using namespace Engine;

namespace Gorvane {

std::unique_ptr<BoostImpl> BoostsFactory::GetBoostImplementation(const FBoost& Boost) {
    switch (Boost.Type) {
        case EBoostType::SPEED:
            return std::make_unique<SpeedBoostImpl>(Boost);
        case EBoostType::CARNAGE:
            return std::make_unique<CarnageBoostImpl>(Boost);
        case EBoostType::TIME:
            return std::make_unique<TimeBoostImpl>(Boost);
        case EBoostType::GROW:
            return std::make_unique<GrowBoostImpl>(Boost);
    }
    return nullptr;
}

std::string BoostsFactory::GetPickUpAddress(EBoostType Type) {
    // SPEED gives "BoostsOnScene/BP_Boost_SPEED.prefab", so renaming a type's text also changes
    // the asset that is looked for.
    return "BoostsOnScene/BP_Boost_" + ToString(Type) + ".prefab";
}

void BoostsFactory::BeginPlay() {
    if (const GameMode* Mode = GameMode::Find(); Mode && Mode->Config) {
        // The amount must be set before the routine starts, since the loop there compares against
        // it.
        BoostsMaxAmountOnScene = Mode->Config->MaxBoostAmount;
    }
    StartRoutine(SpawnPickUps());
}

Routine BoostsFactory::SpawnPickUps() {
    for (int Count = 0; Count < BoostsMaxAmountOnScene; ++Count) {
        const FBoost* Data = Configs::GetRandomBoost();
        if (!Data) {
            // With no boost to draw, the whole spawning ends; a failed load below costs only that
            // one pick-up.
            co_return;
        }
        co_await SpawnPickUp(*Data);
    }
}

// Data is taken by value so that the routine has its own copy while it waits for the asset.
Routine BoostsFactory::SpawnPickUp(FBoost Data) {
    const auto Load = AssetLoader::LoadAssetAsync<Template>(GetPickUpAddress(Data.Type));
    const std::optional<Template> Loaded = co_await Load;
    if (!Loaded) {
        co_return;
    }
    if (auto* PickUp = Object::Instantiate(*Loaded, &GetTransform()).GetComponent<BoostPickUp>()) {
        PickUp->SetData(std::move(Data));
        PickUp->Scatter();
    }
}

}  // namespace Gorvane
