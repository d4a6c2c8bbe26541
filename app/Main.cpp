/*
 * Takes one session from the command line to an exit code. main holds the data folder while Run
 * plays, headless or in a window. Both ways hand their work to Play, which times it, catches what
 * ends it and gathers the FSessionSummary that main prints. A folder that cannot be had, or a
 * missing display, ends the run with a code of its own instead of a summary.
 */
#include "app/FCommandLine.h"
#include "app/runner/DataFolder.h"
#include "app/runner/Device.h"
#include "app/runner/Reports.h"
#include "app/runner/Session.h"
#ifdef GORVANE_WINDOW
#include "app/WindowModule.h"
#endif

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

namespace Gorvane::App {
namespace {

// Together with 0, 1 for a failed session and 2 for a usage error, these let a script tell the
// endings apart.
constexpr int DataFolderInUse = 3;
constexpr int NoDisplay = 4;
constexpr int DataFolderUnavailable = 5;

// Flushed at once, so that progress shows through a pipe too.
template <class TReport>
void Print(const TReport& Report, bool bJson) {
    std::cout << (bJson ? ToJsonLine(Report) : ToText(Report)) << std::endl;
}

// The simulated player's session: to the lobby, and through the matches asked for.
void PlayThrough(Session& Game, const FCommandLine& Command, FSessionSummary& Summary) {
    Summary.OfflineIncome = Game.Launch();
    // The summary's own count drives the loop and grows only after a match is printed. If the
    // second of three matches throws, the summary says 1.
    for (; Summary.Matches < Command.Session.Matches; ++Summary.Matches) {
        Print(Game.PlayMatch(), Command.bJson);
    }
}

// Work writes into the summary by reference, so what it noted before an exception is kept.
FSessionSummary Play(Session& Game, const FCommandLine& Command, const std::function<void(FSessionSummary&)>& Work) {
    // The session exists by now, so the wall time leaves out its construction and the opening of
    // the window.
    const auto Start = std::chrono::steady_clock::now();
    FSessionSummary Summary{.DataDirectory = Command.Session.DataDirectory};
    if (Command.bVerbose) {
        Game.EventLogged.Add([](const Engine::FLogEntry& Entry) { std::cerr << Entry.ToString() << '\n'; });
    }
    try {
        Work(Summary);
        Game.Leave();
    } catch (const SessionClosed&) {
        // A closed session is an ordinary ending: it is left like a finished one, and Failure
        // stays empty.
        Game.Leave();
    } catch (const std::exception& Error) {
        Summary.Failure = Error.what();
    }
    // The ads, the player and the simulated time are read from process-wide state, not from Game,
    // while the session still exists.
    Summary.Ads = Device::CountAdsShown();
    Summary.Player = FPlayerState::Capture();
    Summary.Errors = Game.GetErrors();
    Summary.SimulatedSeconds = Engine::Time::UnscaledTime();
    Summary.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Summary;
}

FSessionSummary PlayHeadless(const FCommandLine& Command) {
    Session Game(Command.Session);
    return Play(Game, Command, [&](FSessionSummary& Summary) { PlayThrough(Game, Command, Summary); });
}

#ifdef GORVANE_WINDOW
FSessionSummary PlayInWindow(const FCommandLine& Command) {
    const std::unique_ptr<WindowGame> Game = WindowModule::Open(Command);
    // The inner Summary is the one that Play is filling; the outer one is set when Play returns.
    FSessionSummary Summary = Play(Game->GetSession(), Command, [&](FSessionSummary& Summary) {
        if (Command.bAutopilot) {
            PlayThrough(Game->GetSession(), Command, Summary);
        } else {
            Summary.Matches = Game->Attend();
        }
    });
    // An unwritten screenshot fails the run even when the session went well, as Succeeded looks at
    // Failure.
    if (!Command.ScreenshotPath.empty() && !Game->SaveScreenshot(Command.ScreenshotPath)) {
        Summary.Failure = "The screenshot could not be written to " + Command.ScreenshotPath;
    }
    return Summary;
}
#endif

// Only a run in the window loads SDL.
FSessionSummary Run(const FCommandLine& Command) {
    if (!Command.bWindow) {
        return PlayHeadless(Command);
    }
#ifdef GORVANE_WINDOW
    return PlayInWindow(Command);
#else
    throw Engine::NoDisplayError("this build has no window (GORVANE_WINDOW is off)");
#endif
}

}  // namespace
}  // namespace Gorvane::App

int main(int Count, char** Arguments) {
    using namespace Gorvane::App;
    // A file-size limit then fails the write, which is reported like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const FCommandLine Command = FCommandLine::Parse(Count, Arguments);
    // Decided before the folder is taken, so asking for help neither creates nor locks one.
    if (Command.ExitCode) {
        return *Command.ExitCode;
    }
    try {
        // Named, so that the lock lasts to the end of the block, past the session and the printing
        // of its summary.
        const DataFolder Folder(Command.Session.DataDirectory);
        const FSessionSummary Summary = Run(Command);
        Print(Summary, Command.bJson);
        return Summary.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const DataFolder::InUse& Error) {
        // InUse derives from Unavailable, so its handler has to come first; otherwise a busy
        // folder would return 5 instead of 3.
        std::cerr << Error.what() << std::endl;
        return DataFolderInUse;
    } catch (const DataFolder::Unavailable& Error) {
        std::cerr << Error.what() << std::endl;
        return DataFolderUnavailable;
    } catch (const Engine::NoDisplayError& Error) {
        std::cerr << "gorvane: " << Error.what() << std::endl;
        return NoDisplay;
    }
}
