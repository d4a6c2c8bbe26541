#pragma once

#include <algorithm>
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

    // What a lap costs, in microseconds: the least mean of a few runs of laps. A timing made of a lap after every
    // step holds one of them a step, which one taken only at the end does not.
    static double CostOfALap() {
        constexpr int Laps = 4096;
        double Least = 1e9;
        for (int Run = 0; Run < 16; ++Run) {
            Stopwatch Watch;
            const FClock::time_point Start = FClock::now();
            for (int Each = 0; Each < Laps; ++Each) {
                Watch.Lap();
            }
            Least = std::min(Least, std::chrono::duration<double, std::micro>(FClock::now() - Start).count() / Laps);
        }
        return Least;
    }

private:
    using FClock = std::chrono::steady_clock;

    FClock::time_point m_Start = FClock::now();
};
