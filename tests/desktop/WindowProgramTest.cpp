/*
 * Runs the built executable as a separate process and judges it by its exit code, its output and
 * the files it leaves. The cases cover a missing display, a window module that cannot be loaded,
 * an autopilot run to the lobby and refused arguments. They expect code 4 when no window can be
 * had, 2 for bad arguments and 0 for a completed run. Each run gets a temporary data directory.
 */
#include "engine/assets/Json.h"
#include "engine/testing/TempDirectory.h"
#include "tests/acceptance/ProgramRun.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Gorvane {
namespace {

using testing::HasSubstr;
using FArguments = std::vector<std::string>;

// The real executable with --window, on a fresh data directory.
struct WindowProgram : testing::Test {
    // The window options go after the caller's, so a size given by a test stands ahead of the
    // valid 540x960. BadWindowArgumentsPlayNothing expects code 2 even though a good size follows.
    ProgramRun Start(FArguments Arguments) const {
        Arguments.insert(Arguments.end(), {"--window", "--window-size", "540x960", "--data-dir", Folder.GetPath()});
        return ProgramRun(Arguments);
    }

    Engine::TempDirectory Folder;
};

// Unsets an environment variable for as long as it lives.
class Unset {
public:
    explicit Unset(const char* Name) : m_Name(Name) {
        if (const char* Value = std::getenv(Name)) {
            // Copied before unsetenv, since the pointer from getenv need not stay valid after it.
            // A variable that was not set leaves m_Value without a value, and the destructor then
            // leaves it unset.
            m_Value = Value;
            unsetenv(Name);
        }
    }
    ~Unset() {
        if (m_Value) {
            setenv(m_Name, m_Value->c_str(), 1);
        }
    }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* m_Name;
    std::optional<std::string> m_Value;
};

TEST_F(WindowProgram, WithoutADisplaySaysSoInOneLineAndExitsWithItsCode) {
    const Unset Display("DISPLAY"), Wayland("WAYLAND_DISPLAY"), Driver("SDL_VIDEODRIVER");
    ProgramRun Run = Start({});
    EXPECT_EQ(Run.Wait(), 4);
    EXPECT_EQ(Run.GetOutput(), "gorvane: --window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

TEST_F(WindowProgram, AMissingOrBrokenWindowModuleIsReportedInOneLineWithTheNoDisplayCode) {
    // A copy of the executable looks for the module beside itself.
    Engine::TempDirectory Elsewhere;
    const std::filesystem::path Copy = Elsewhere.GetPath() + "/gorvane";
    std::filesystem::copy_file(GORVANE_PROGRAM, Copy);
    const std::string Module = Elsewhere.GetPath() + "/gorvane-window.so";
    for (const char* Content : {"", "not a library"}) {
        SCOPED_TRACE(Content);
        // Without content no file is written and the module is missing. Both passes share the
        // folder, so the pass that writes a file has to come last.
        if (*Content) {
            std::ofstream(Module) << Content;
        }
        ProgramRun Run({"--window", "--data-dir", Folder.GetPath()}, std::nullopt, Copy);
        EXPECT_EQ(Run.Wait(), 4);
        // The regular expression must match the whole output, so a second line would fail it. The
        // loader's own reason may be any text within the line.
        EXPECT_THAT(Run.GetOutput(), testing::MatchesRegex("gorvane: the window module could not be loaded \\(" +
                                                           Module + ": [^\n]+\\)\n"));
    }
}

TEST_F(WindowProgram, TheAutopilotReachesTheLobbyAndEndsTheRunAsHeadlessWithAScreenshot) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "No display: run under xvfb-run, as scripts/test does";
    }
    const std::string Shot = Folder.GetPath() + "/lobby.png";
    ProgramRun Run = Start({"--autopilot", "--matches", "0", "--json", "--screenshot", Shot});
    // Asserted, because the screenshot and the summary below are worth reading only after a run
    // that succeeded.
    ASSERT_EQ(Run.Wait(), 0) << Run.GetOutput();
    EXPECT_GT(std::filesystem::file_size(Shot), 1000u);
    const Engine::Json Summary = Run.GetJsonLines().at(0);
    EXPECT_EQ(Summary.at("type"), "summary");
    EXPECT_EQ(Summary.at("ok"), true);
    EXPECT_EQ(Summary.at("profile").at("GamesPlayed"), 0);
}

TEST_F(WindowProgram, BadWindowArgumentsPlayNothing) {
    // 540 lacks a height, 540x960x2 has a part too many and x960 lacks a width. 50x960 has the
    // right form, so there it is the value that is refused.
    for (const FArguments& Arguments : {FArguments{"--window-size", "540"},
                                        {"--window-size", "540x960x2"},
                                        {"--window-size", "50x960"},
                                        {"--window-size", "x960"}}) {
        EXPECT_EQ(Start(Arguments).Wait(), 2) << Arguments[1];
    }
    for (const char* Alone : {"--autopilot", "--window-size=540x960", "--screenshot=a.png"}) {
        // Started directly, because Start would add the very --window whose absence is tested.
        ProgramRun Run({Alone, "--data-dir", Folder.GetPath()});
        EXPECT_EQ(Run.Wait(), 2) << Alone;
        EXPECT_THAT(Run.GetOutput(), HasSubstr("requires --window")) << Alone;
    }
}

}  // namespace
}  // namespace Gorvane
