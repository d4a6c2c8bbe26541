#pragma once

#include <chrono>

// For benchmarks that compare two timings taken in one run.
class Stopwatch {
public:
    // The microseconds since the last lap, or since it was made.
    double Lap() {
        const FClock::time_point Previous = m_Start;
        m_Start = FClock::now();
        return std::chrono::duration<double, std::micro>(m_Start - Previous).count();
    }

private:
    using FClock = std::chrono::steady_clock;

    FClock::time_point m_Start = FClock::now();
};
