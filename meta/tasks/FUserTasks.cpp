/*
 * Finds and swaps the tasks of a day's set, judges whether a set can still be used, and converts
 * it to and from JSON. Lookups go by a task's own Index and not by its place in the list, because
 * a set may have gaps.
 */
#include "meta/tasks/FUserTasks.h"

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "foundation/persistence/DateText.h"

#include <algorithm>

namespace Larkspur {

using namespace Engine;

namespace {

template <class TList>
auto FindByIndex(TList& Tasks, int Index) {
    return std::ranges::find_if(Tasks, [Index](const auto& Each) { return Each->Index == Index; });
}

}  // namespace

std::shared_ptr<FTask> FUserTasks::Get(int Index) const {
    const auto Found = FindByIndex(Data, Index);
    return Found == Data.end() ? nullptr : *Found;
}

// NewTask must not be null, since later lookups read through the pointer, and it should carry the
// same Index to be found again.
bool FUserTasks::ReplaceTask(int Index, std::shared_ptr<FTask> NewTask) {
    const auto Found = FindByIndex(Data, Index);
    if (Found == Data.end()) {
        return false;
    }
    *Found = std::move(NewTask);
    return true;
}

// A set made at 23:59 UTC fails a minute later, when its date lies before today's. The test for an
// empty set is needed because all_of is true for an empty list.
bool FUserTasks::Valid() const {
    return !Data.empty() && Created.GetDate() >= Clock::UtcNow().GetDate() && std::ranges::all_of(Data, &FTask::Valid);
}

void to_json(Json& Target, const FUserTasks& Value) {
    // Starting from an array makes an empty set read as an empty list and not as null.
    Json& Tasks = Target["Data"] = Json::array();
    for (const auto& Each : Value.Data) {
        Tasks.push_back(*Each);
    }
    Target["Created"] = Value.Created;
}

// A null entry reads as a blank task, which makes the set invalid.
void from_json(const Json& Source, FUserTasks& Value) {
    std::vector<std::optional<FTask>> Tasks;
    ReadOptional(Source, "Data", Tasks);
    ReadOptional(Source, "Created", Value.Created);
    for (const auto& Each : Tasks) {
        Value.Data.push_back(std::make_shared<FTask>(Each.value_or(FTask())));
    }
}

}  // namespace Larkspur
