/*
 * Reading an unknown id gives 0 and creates no entry, while an update creates the entry, starting
 * from 0.
 */
#include "match/profile/Stats.h"

namespace Gorvane {

float Stats::Get(std::string_view UID) const {
    const auto Found = Data.find(UID);
    return Found == Data.end() ? 0 : Found->second;
}

float Stats::Update(const std::string& UID, float Delta, bool bSet) {
    if (UID.empty()) {
        return 0;
    }
    float& Value = Data[UID];
    Value = bSet ? Delta : Value + Delta;
    return Value;
}

}  // namespace Gorvane
