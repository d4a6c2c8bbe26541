#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

enum class EClockSource {
    Simulated,  // starts on Monday, January 15 2024 at 12:00 UTC, in zone UTC+0, and follows the runtime's real time
    System,     // the machine's clock and zone
};

// The wall clock. Nothing else reads the system's.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // Sets the clock, which then runs on from there.
    static void SetUtcNow(DateTime Now);
    static void Advance(double Seconds);
    // Local time minus UTC.
    static void SetUtcOffset(double Seconds);
};

}  // namespace Engine
