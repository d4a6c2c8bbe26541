#pragma once

#include "engine/core/Runtime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A fresh, deterministic Runtime for one test: in-memory preferences, a simulated clock, a fixed seed, a captured
// log. Fixtures usually derive from it: `struct HeroTest : testing::Test, Engine::Harness {}`. A fixture's own
// members are destroyed before the runtime, so hooks that run at shutdown must not point at them.
class Harness {
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit Harness(FRuntimeOptions Options = {});

    Runtime& GetRuntime() { return *m_Runtime; }

    void Step(int Frames = 1, double Delta = FrameTime);
    // Exactly Seconds of real time: frames of Delta, and a shorter last one when they do not divide it.
    void Advance(double Seconds, double Delta = FrameTime);
    // Steps until Done holds; false when it still does not after LimitSeconds of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& Done, double LimitSeconds = 10, double Delta = FrameTime);

    // Ends the run and begins a new one, as a relaunch would: only the preferences and the wall clock carry over.
    void Restart();

    const std::vector<FLogEntry>& GetLog() const { return m_Log; }
    // The messages of the error entries.
    std::vector<std::string> GetErrors() const;
    // How many entries, of any level, contain Text.
    int CountLogs(std::string_view Text) const;
    void ClearLog() { m_Log.clear(); }

private:
    std::vector<FLogEntry> m_Log;
    std::optional<Runtime> m_Runtime;
};

}  // namespace Engine
