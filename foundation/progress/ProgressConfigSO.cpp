#include "foundation/progress/ProgressConfigSO.h"

#include "engine/assets/Json.h"
#include "foundation/util/ExtensionMethods.h"

using namespace Engine;

namespace Larkspur {

FLevelLookup ProgressConfigSO::GetLevel(int CurrentProgress) const {
    FLevelLookup Lookup;
    for (const FProgressLevel& Row : Levels) {
        if (Row.Required > CurrentProgress) {
            Lookup.NextRequired = Row.Required;
            break;
        }
        Lookup.CurrentRequired = Row.Required;
        ++Lookup.Level;
    }
    return Lookup;
}

std::optional<std::pair<int, int>> ProgressConfigSO::GetExpValesForLevel(int Level) const {
    if (Level < 0 || Level >= std::ssize(Levels) - 1) {
        return std::nullopt;
    }
    return std::pair(Levels[Level].Required, Levels[Level + 1].Required);
}

const Item* ProgressConfigSO::GetReward(int LevelIndex) const {
    const FProgressLevel* Row = ExtensionMethods::FindSafe(Levels, LevelIndex);
    return Row && Row->Reward ? &*Row->Reward : nullptr;
}

void from_json(const Json& Source, FProgressLevel& Value) {
    ReadRequired(Source, "Required", Value.Required);
    ReadOptional(Source, "Reward", Value.Reward);
}

void from_json(const Json& Source, ProgressConfigSO& Value) {
    ReadOptional(Source, "Key", Value.Key);
    ReadOptional(Source, "ProgressItem", Value.ProgressItem);
    ReadRequired(Source, "Levels", Value.Levels);
}

}  // namespace Larkspur
