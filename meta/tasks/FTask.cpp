/*
 * Gives tasks a JSON record made of their fields, and turns a task's state into text.
 */
#include "meta/tasks/FTask.h"

#include "engine/assets/Json.h"
#include "foundation/util/ExtensionMethods.h"

#include <array>

namespace Larkspur {

std::string ToString(FTask::EState State) {
    static constexpr std::array Names{"DISABLED", "NEW", "IDLE", "COMPLETE", "REWARD_CLAIMED"};
    // The names follow the order of the enum's values, so a new state needs its name at the same
    // place. A value without a name is given as its number.
    const auto* Name = ExtensionMethods::FindSafe(Names, static_cast<int>(State));
    return Name ? *Name : std::to_string(static_cast<int>(State));
}

ENGINE_DEFINE_JSON_RECORD(FTask, Index, UID, ImplUID, State, Difficulty, Progress, Reward)

}  // namespace Larkspur
