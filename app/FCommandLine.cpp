#include "app/FCommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <map>

namespace Gorvane::App {
namespace {

constexpr int UsageError = 2;

std::string Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

std::string DefaultDataDirectory() {
    if (const std::string Data = Environment("XDG_DATA_HOME"); !Data.empty()) {
        return Data + "/gorvane";
    }
    const std::string Home = Environment("HOME");
    return Home.empty() ? "" : Home + "/.local/share/gorvane";
}

// An option whose value is one of a few words.
template <class T>
CLI::Option* AddChoice(CLI::App& Parser, const std::string& Name, T& Target, const std::map<std::string, T>& Words,
                       const std::string& Help) {
    const auto Assign = [&Target, Words](const std::string& Word) { Target = Words.at(Word); };
    return Parser.add_option_function<std::string>(Name, Assign, Help)
        ->transform(CLI::IsMember(Words, CLI::ignore_case));
}

void AddRate(CLI::App& Parser, const std::string& Name, float& Target, const std::string& Help) {
    Parser.add_option(Name, Target, Help)->check(CLI::Range(0.f, 1.f).description("0..1"))->capture_default_str();
}

void AddSessionOptions(CLI::App& Parser, FSessionOptions& Options) {
    Options.DataDirectory = DefaultDataDirectory();
    Parser.add_option("--data-dir", Options.DataDirectory, "Where the player's data is kept")
        ->required(Options.DataDirectory.empty())
        ->capture_default_str();
    AddChoice(Parser, "--mode", Options.Mode,
              {{"all", std::nullopt},
               {"arcade", EGameMode::ARCADE},
               {"arena", EGameMode::ARENA},
               {"destroy", EGameMode::DESTROY}},
              "The game mode; all plays them in turn")
        ->default_str("all");
    Parser.add_option("--matches", Options.Matches, "How many matches to play; 0 only visits the lobby")
        ->check(CLI::Range(0, 1'000'000).description(""))
        ->capture_default_str();
    Parser.add_option("--seed", Options.Seed, "The same seed and saved data replay the same session")
        ->capture_default_str();
    Parser
        .add_option("--away", Options.AwaySeconds, "Seconds to add to the time since the last run, for offline income")
        ->check(CLI::Range(0.0, 1e9).description(""));
    AddRate(Parser, "--watch-ads", Options.AdAppetite, "The share of ad offers that the player takes");
}

void AddDeviceOptions(CLI::App& Parser, FDeviceOptions& Options) {
    Parser.add_flag("--offline", Options.bOffline, "The phone has no connection");
    AddRate(Parser, "--ad-fill", Options.AdFillRate, "The share of ad loads that find an ad");
    AddRate(Parser, "--ad-failures", Options.AdFailureRate, "The share of ads that fail to show");
    AddRate(Parser, "--ad-early-close", Options.AdEarlyCloseRate, "The share of ads closed before their reward");
    AddChoice(Parser, "--consent", Options.Consent,
              {{"given", EConsentScript::Given},
               {"refused", EConsentScript::Refused},
               {"not-required", EConsentScript::NotRequired},
               {"error", EConsentScript::Error}},
              "How the consent form ends")
        ->default_str("given");
    Parser.add_option("--campaign", Options.Campaign,
                      "The install campaign's name, e.g. ICD_60_30_45; read on the first run");
    Parser.add_option("--language", Options.Language, "The phone's language, read on the first run")
        ->capture_default_str();
}

}  // namespace

FCommandLine FCommandLine::Parse(int Count, const char* const* Arguments) {
    FCommandLine Result;
    CLI::App Parser("Plays the game headless, from a cold start and through its screens, as a player would.",
                    "gorvane");
    AddSessionOptions(Parser, Result.Session);
    AddDeviceOptions(Parser, Result.Session.Device);
    Parser.add_flag("--json", Result.bJson, "Print a JSON line for each match and one for the summary");
    Parser.add_flag("--verbose", Result.bVerbose, "Copy the engine's log to standard error");
    try {
        Parser.parse(Count, Arguments);
    } catch (const CLI::ParseError& Error) {
        Result.ExitCode = Parser.exit(Error) == 0 ? EXIT_SUCCESS : UsageError;
    }
    return Result;
}

}  // namespace Gorvane::App
