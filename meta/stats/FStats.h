#pragma once

#include "engine/assets/JsonFwd.h"

#include <map>
#include <string>

namespace Larkspur {

// Numbers and texts by name. An empty name stores nothing; a missing one reads as 0 or as the empty text.
struct FStats {
    std::map<std::string, float> FloatData;
    std::map<std::string, std::string> StringData;

    static FStats New();

    // The setters give the value stored afterwards. A number that is not finite cannot be saved and is ignored.
    float SetFloatStat(const std::string& UID, float NewValue);
    std::string SetStringStat(const std::string& UID, std::string NewValue);
    float DeltaStat(const std::string& UID, float Delta) { return SetFloatStat(UID, GetFloat(UID) + Delta); }
    float GetFloat(const std::string& UID) const;
    std::string GetString(const std::string& UID) const;
};

ENGINE_DECLARE_JSON_RECORD(FStats);

}  // namespace Larkspur
