#pragma once

#include <cstdint>

namespace Engine {

enum class EClock {
    Scaled,    // game time: follows the time scale and stands still while the game is paused
    Unscaled,  // the frames' real time
    Real,      // unscaled time plus the time spent in the background
};

// The frame loop's clocks, in seconds.
class Time {
public:
    static constexpr double FixedDeltaTime = 0.02;
    // Absorbs the rounding of summed frame times, so that sixty frames of 1/60 s reach one second.
    static constexpr double Tolerance = 1e-6;

    // Scaled; FixedDeltaTime inside a fixed step.
    static float DeltaTime() { return s_State.DeltaTime; }
    static float UnscaledDeltaTime() { return s_State.UnscaledDeltaTime; }

    static double GameTime() { return s_State.GameTime; }
    static double UnscaledTime() { return s_State.UnscaledTime; }
    static double RealtimeSinceStartup() { return s_State.UnscaledTime + s_State.BackgroundTime; }
    static double TimeSinceLevelLoad() { return s_State.GameTime - s_State.LevelGameTime; }
    static double UnscaledTimeSinceLevelLoad() { return s_State.UnscaledTime - s_State.LevelUnscaledTime; }
    static double Now(EClock Clock) {
        return Clock == EClock::Scaled     ? GameTime()
               : Clock == EClock::Unscaled ? UnscaledTime()
                                           : RealtimeSinceStartup();
    }

    static std::int64_t FrameCount() { return s_State.FrameCount; }

    static float TimeScale() { return s_State.TimeScale; }
    // Takes effect with the next frame and lasts across scene loads.
    static void SetTimeScale(float Scale) { s_State.TimeScale = Scale > 0 ? Scale : 0; }

private:
    friend class Runtime;
    friend class SceneManager;

    struct FState {
        float DeltaTime = 0;
        float UnscaledDeltaTime = 0;
        float TimeScale = 1;
        double GameTime = 0;
        double UnscaledTime = 0;
        double BackgroundTime = 0;
        double LevelGameTime = 0;
        double LevelUnscaledTime = 0;
        std::int64_t FrameCount = 0;
    };

    static FState s_State;
};

}  // namespace Engine
