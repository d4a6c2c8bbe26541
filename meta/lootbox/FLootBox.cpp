/*
 * Tells supply boxes by the prefix of their UID and lists the fields that go to JSON; a field left
 * out is not saved.
 */
#include "meta/lootbox/FLootBox.h"

#include "engine/assets/Json.h"
#include "foundation/persistence/DateText.h"
#include "meta/lootbox/LootBoxConfigSO.h"

namespace Larkspur {

bool FLootBox::IsSupply() const {
    return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix);
}

ENGINE_DEFINE_JSON_RECORD(FLootBox, UID, OpenConditions, GACHAuid, State, TimeLabel, RewardAmount)
ENGINE_DEFINE_JSON_RECORD(FLootBoxStore, Slots, SimultaneousOpeningBoxesCount)

}  // namespace Larkspur
