/*
 * Keeps numbers and texts in separate maps, so one name can hold one of each. Reads never insert a
 * missing name, and the setters answer by reading back, so a refused write returns the old value.
 */
#include "meta/stats/FStats.h"

#include "engine/core/Clock.h"
#include "foundation/persistence/Persistence.h"

#include <cmath>

namespace Larkspur {
namespace {

template <class T>
T ValueOf(const std::map<std::string, T>& Values, const std::string& UID) {
    const auto Found = Values.find(UID);
    return UID.empty() || Found == Values.end() ? T() : Found->second;
}

}  // namespace

FStats FStats::New() {
    return {{{"SomeNumber", 123.f}},
            {{"DateTime_Created", DateText::Format(Engine::Clock::UtcNow(), Persistence::DTFormatSec)}}};
}

float FStats::SetFloatStat(const std::string& UID, float NewValue) {
    // After 5 is stored, setting infinity leaves and returns 5. DeltaStat comes through here too,
    // so a sum that overflows a float changes nothing.
    if (!UID.empty() && std::isfinite(NewValue)) {
        FloatData[UID] = NewValue;
    }
    return GetFloat(UID);
}

std::string FStats::SetStringStat(const std::string& UID, std::string NewValue) {
    if (!UID.empty()) {
        StringData[UID] = std::move(NewValue);
    }
    return GetString(UID);
}

float FStats::GetFloat(const std::string& UID) const {
    return ValueOf(FloatData, UID);
}

std::string FStats::GetString(const std::string& UID) const {
    return ValueOf(StringData, UID);
}

ENGINE_DEFINE_JSON_RECORD(FStats, FloatData, StringData)

}  // namespace Larkspur
