#pragma once

#include "app/runner/FSessionOptions.h"
#include "engine/desktop/DesktopWindow.h"

#include <optional>
#include <string>

namespace Gorvane::App {

struct FCommandLine {
    FSessionOptions Session;
    bool bJson = false;
    bool bVerbose = false;
    // In a desktop window, in real time; a person plays unless the autopilot does.
    bool bWindow = false;
    Engine::FWindowOptions Window;
    bool bAutopilot = false;
    // Where the last frame drawn goes as a PNG; empty for none.
    std::string ScreenshotPath;
    // Set when there is nothing to play: the help or a usage error has been printed.
    std::optional<int> ExitCode;

    static FCommandLine Parse(int Count, const char* const* Arguments);
};

}  // namespace Gorvane::App
