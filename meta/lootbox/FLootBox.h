#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/DateTime.h"
#include "foundation/items/Item.h"

#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

struct FLootBox {
    enum class EState { NONE = 0, NEW = 1, IDLE = 2, OPENING = 3, READY_TO_OPEN = 4 };

    std::string UID;
    // Amount is the seconds of opening done so far, MaxAmount the seconds an opening takes.
    Item OpenConditions;
    std::string GACHAuid;
    EState State = EState::NONE;
    // UTC start of the opening, moved back by speed-ups; unset before it starts.
    Engine::DateTime TimeLabel;
    // Gacha draws per opening.
    int RewardAmount = 0;

    // Supply boxes sit in fixed slots, ignore the opening limit and start again once opened.
    bool IsSupply() const;
};

using FLootBoxSlot = std::optional<FLootBox>;

// True for no box and for a box without a kind.
inline bool IsEmpty(const FLootBoxSlot& Slot) {
    return !Slot || Slot->UID.empty();
}
inline bool HoldsSupply(const FLootBoxSlot& Slot) {
    return Slot && Slot->IsSupply();
}

struct FLootBoxStore {
    std::vector<FLootBoxSlot> Slots;
    // How many boxes other than supply boxes may be opening at once.
    int SimultaneousOpeningBoxesCount = 0;
};

ENGINE_DECLARE_JSON_RECORD(FLootBox);
ENGINE_DECLARE_JSON_RECORD(FLootBoxStore);

}  // namespace Larkspur
