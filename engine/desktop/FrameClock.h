#pragma once

#include <chrono>

namespace Engine {

// The real time between frames, and a wait that keeps them to one per display refresh where presenting does not.
class FrameClock {
public:
    // A longer stall, such as the window being dragged, counts as this long, so that the fixed steps catch up.
    static constexpr double LongestFrame = 0.25;

    explicit FrameClock(double RefreshSeconds) : m_Refresh(RefreshSeconds) {}

    // The seconds since the last call, at most LongestFrame; one refresh at the first.
    double Tick();
    // Sleeps out what is left of the refresh since the last tick.
    void WaitForRefresh() const;
    // Forgets the time since the last tick, as after a pause.
    void Restart();

private:
    using FClock = std::chrono::steady_clock;

    std::chrono::duration<double> m_Refresh;
    FClock::time_point m_LastTick{};
};

}  // namespace Engine
