#include "engine/core/Clock.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace Engine {
namespace {

constexpr double SimulatedStart = 1705320000;  // Unix seconds

RunStatic<std::int64_t> ShiftTicks;
RunStatic<std::optional<double>> ChosenUtcOffset;

bool UsesSystem() {
    return Runtime::Current().GetOptions().ClockSource == EClockSource::System;
}

DateTime SourceNow() {
    if (UsesSystem()) {
        const std::chrono::duration<double> SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixSeconds(SinceEpoch.count());
    }
    return DateTime::FromUnixSeconds(SimulatedStart).AddSeconds(Time::RealtimeSinceStartup());
}

double SystemUtcOffset() {
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    return localtime_r(&Now, &Local) ? static_cast<double>(Local.tm_gmtoff) : 0;
}

}  // namespace

DateTime Clock::UtcNow() {
    return SourceNow().AddTicks(ShiftTicks);
}

DateTime Clock::LocalNow() {
    return UtcNow().AddSeconds(ChosenUtcOffset->value_or(UsesSystem() ? SystemUtcOffset() : 0));
}

void Clock::SetUtcNow(DateTime Now) {
    ShiftTicks = Now.GetTicks() - SourceNow().GetTicks();
}

void Clock::Advance(double Seconds) {
    SetUtcNow(UtcNow().AddSeconds(Seconds));
}

void Clock::SetUtcOffset(double Seconds) {
    *ChosenUtcOffset = Seconds;
}

}  // namespace Engine
