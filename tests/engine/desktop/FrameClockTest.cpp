/*
 * Checks FrameClock against real sleeps: Tick gives the length of a frame, held to a longest one,
 * and WaitForRefresh sleeps only for what is left of the refresh.
 */
#include "engine/desktop/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, GivesTheRealTimeBetweenFramesUpToALongestFrame) {
    constexpr double Refresh = 0.01;
    FrameClock Clock(Refresh);
    EXPECT_EQ(Clock.Tick(), Refresh) << "the first frame";

    std::this_thread::sleep_for(30ms);
    const double Short = Clock.Tick();
    EXPECT_GE(Short, 0.03);
    EXPECT_LT(Short, FrameClock::LongestFrame);

    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Clock.Tick(), FrameClock::LongestFrame) << "a stall is cut short";

    Clock.Restart();
    // Without the Restart this sleep would make the next tick at least 0.03.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(Clock.Tick(), Refresh) << "the pause is forgotten";
}

TEST(FrameClock, WaitsOutTheRestOfTheRefresh) {
    constexpr double Refresh = 0.05;
    FrameClock Clock(Refresh);
    Clock.Tick();
    const auto Start = std::chrono::steady_clock::now();
    Clock.WaitForRefresh();
    // The wait is counted from the Tick, slightly before Start, so a little less than the whole
    // 0.05 may be measured.
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(), Refresh * 0.9);
    std::this_thread::sleep_for(60ms);
    const auto Late = std::chrono::steady_clock::now();
    Clock.WaitForRefresh();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - Late).count(), 0.01)
        << "no wait once the refresh has passed";
}

}  // namespace
}  // namespace Engine
