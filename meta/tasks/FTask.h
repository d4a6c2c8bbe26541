#pragma once

#include "engine/assets/JsonFwd.h"
#include "foundation/items/Item.h"

#include <optional>
#include <string>

namespace Larkspur {

// A daily task, or the prototype that tasks are made from.
struct FTask {
    enum class EState { DISABLED = 0, NEW = 1, IDLE = 2, COMPLETE = 3, REWARD_CLAIMED = 4 };
    enum class EDifficulty { EASY = 0, MEDIUM = 1, HARD = 2, VERY_HARD = 3 };

    // Its key within the day's set.
    int Index = 0;
    std::string UID;
    // Tells the factory which implementation serves it.
    std::string ImplUID;
    EState State = EState::DISABLED;
    EDifficulty Difficulty = EDifficulty::EASY;
    // Amount is the progress and MaxAmount the goal. In a prototype they are the range the goal is drawn from.
    std::optional<Item> Progress;
    // In a prototype, Amount and MaxAmount are the range the amount is drawn from.
    Item Reward;

    bool Valid() const { return !UID.empty() && Progress; }
    // Still to be done.
    bool IsOpen() const { return State == EState::NEW || State == EState::IDLE; }
};

std::string ToString(FTask::EState State);

ENGINE_DECLARE_JSON_RECORD(FTask);

}  // namespace Larkspur
