/*
 * Measures frame times on a steady clock and paces frames from the moment of the last tick.
 */
#include "engine/desktop/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

double FrameClock::Tick() {
    const FClock::time_point Now = FClock::now();
    const FClock::time_point Last = std::exchange(m_LastTick, Now);
    // A zero time point means no tick yet, or a restart.
    if (Last == FClock::time_point{}) {
        return m_Refresh.count();
    }
    return std::min(std::chrono::duration<double>(Now - Last).count(), LongestFrame);
}

void FrameClock::WaitForRefresh() const {
    // Returns at once if the refresh has already passed.
    std::this_thread::sleep_until(m_LastTick + std::chrono::duration_cast<FClock::duration>(m_Refresh));
}

void FrameClock::Restart() {
    m_LastTick = {};
}

}  // namespace Engine
