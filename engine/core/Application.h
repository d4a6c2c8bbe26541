#pragma once

#include "engine/core/Math.h"
#include "engine/core/RunStatic.h"

#include <string>

namespace Engine {

// What the game knows about the device and about itself. The host (a test, the runner) may set any of it.
class Application {
public:
    static inline RunStatic<int> ScreenWidth{1080};
    static inline RunStatic<int> ScreenHeight{1920};
    static inline RunStatic<bool> bScreenNeverSleeps{false};
    // A two-letter code.
    static inline RunStatic<std::string> SystemLanguage{"en"};
    static inline RunStatic<std::string> Identifier{"com.example.gorvane"};
    // Where the game may keep files; empty when it keeps none.
    static inline RunStatic<std::string> PersistentDataPath;

    static Vec2 GetScreenSize() { return Vec2(*ScreenWidth, *ScreenHeight); }
};

}  // namespace Engine
