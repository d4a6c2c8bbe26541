/*
 * Wraps one record, converting integers to the floats and date-times to the texts that it stores.
 * BeginPlay chooses the key and loads the record, the setters change it in memory, and Save writes
 * it back under the same key.
 */
#include "meta/stats/Stats.h"

#include "foundation/persistence/Persistence.h"

namespace Larkspur {

using namespace Engine;

void Stats::BeginPlay(const std::string& StatsSaveKey) {
    MySaveKey = StatsSaveKey;
    MyStats = Load(MySaveKey);
}

FStats Stats::Load(const std::string& SaveKey) {
    return Persistence::GetEncrypted(SaveKey, FStats::New());
}

void Stats::Save() const {
    if (MyStats) {
        Persistence::SaveEncrypted(MySaveKey, *MyStats);
    }
}

int Stats::Set_INT(const std::string& Key, int Value) {
    // A float holds every whole number only up to 16,777,216, so setting 16,777,217 returns
    // 16,777,216.
    return RoundToInt(Set_FLOAT(Key, static_cast<float>(Value)));
}

float Stats::Set_FLOAT(const std::string& Key, float Value) {
    return MyStats ? MyStats->SetFloatStat(Key, Value) : 0;
}

std::string Stats::Set_STRING(const std::string& Key, std::string Value) {
    return MyStats ? MyStats->SetStringStat(Key, std::move(Value)) : "";
}

DateTime Stats::Set_DT(const std::string& Key, DateTime Value) {
    Set_STRING(Key, DateText::Format(Value, Persistence::DTFormatSec));
    return Get_DT(Key);
}

int Stats::Get_INT(const std::string& Key) const {
    return RoundToInt(Get_FLOAT(Key));
}

float Stats::Get_FLOAT(const std::string& Key) const {
    return MyStats ? MyStats->GetFloat(Key) : 0;
}

std::string Stats::Get_STR(const std::string& Key) const {
    return MyStats ? MyStats->GetString(Key) : "";
}

DateTime Stats::Get_DT(const std::string& Key) const {
    // Text that does not fit the format reads as the default date-time, not as an error.
    return DateText::ParseExact(Get_STR(Key), Persistence::DTFormatSec).value_or(DateTime());
}

}  // namespace Larkspur
