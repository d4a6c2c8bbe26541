#include "app/FCommandLine.h"
#include "app/runner/DataFolder.h"
#include "app/runner/Device.h"
#include "app/runner/Reports.h"
#include "app/runner/Session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace Gorvane::App {
namespace {

constexpr int DataFolderUnavailable = 3;

// Flushed at once, so that progress shows through a pipe too.
template <class TReport>
void Print(const TReport& Report, bool bJson) {
    std::cout << (bJson ? ToJsonLine(Report) : ToText(Report)) << std::endl;
}

FSessionSummary Play(const FCommandLine& Command) {
    const auto Start = std::chrono::steady_clock::now();
    FSessionSummary Summary{.DataDirectory = Command.Session.DataDirectory};
    Session Game(Command.Session);
    if (Command.bVerbose) {
        Game.EventLogged.Add([](const Engine::FLogEntry& Entry) { std::cerr << Entry.ToString() << '\n'; });
    }
    try {
        Summary.OfflineIncome = Game.Launch();
        for (; Summary.Matches < Command.Session.Matches; ++Summary.Matches) {
            Print(Game.PlayMatch(), Command.bJson);
        }
        Game.Leave();
    } catch (const std::exception& Error) {
        Summary.Failure = Error.what();
    }
    Summary.Ads = Device::CountAdsShown();
    Summary.Player = FPlayerState::Capture();
    Summary.Errors = Game.GetErrors();
    Summary.SimulatedSeconds = Engine::Time::UnscaledTime();
    Summary.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Summary;
}

}  // namespace
}  // namespace Gorvane::App

int main(int Count, char** Arguments) {
    using namespace Gorvane::App;
    // A file-size limit then fails the write, which is reported like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const FCommandLine Command = FCommandLine::Parse(Count, Arguments);
    if (Command.ExitCode) {
        return *Command.ExitCode;
    }
    try {
        const DataFolder Folder(Command.Session.DataDirectory);
        const FSessionSummary Summary = Play(Command);
        Print(Summary, Command.bJson);
        return Summary.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const DataFolder::Unavailable& Error) {
        std::cerr << Error.what() << std::endl;
        return DataFolderUnavailable;
    }
}
