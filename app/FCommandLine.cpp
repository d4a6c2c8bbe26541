/*
 * Turns the program's arguments into an FCommandLine by means of CLI11. Parse makes the parser,
 * and the Add functions bind options to fields of the result by reference, so that a field's
 * initial value is also the option's default. Validators look at the text before it is stored, and
 * refused text ends the parse. Neither a call for help nor a usage error leaves Parse as an
 * exception: both come back as the result's ExitCode, which the caller must look at before it uses
 * the other fields.
 */
#include "app/FCommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace Gorvane::App {
namespace {

// Apart from EXIT_FAILURE, which a failed session returns, and from the codes 3 to 5 in Main.cpp.
constexpr int UsageError = 2;

// getenv gives null for an unset variable, from which no string may be made. Unset and empty look
// the same to the callers.
std::string Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

// XDG_DATA_HOME goes first: "/data" gives "/data/gorvane". Without it, a HOME of "/root" gives
// "/root/.local/share/gorvane". With neither set the result is empty, and AddSessionOptions then
// makes --data-dir required.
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
    // Runs during the parse, after AddChoice has returned, so it holds its own copy of Words;
    // Target must still exist by then. The transform below has already replaced "ARENA" with the
    // map's own "arena", so at() finds the word.
    const auto Assign = [&Target, Words](const std::string& Word) { Target = Words.at(Word); };
    return Parser.add_option_function<std::string>(Name, Assign, Help)
        ->transform(CLI::IsMember(Words, CLI::ignore_case));
}

// A number from Min to Max. CLI::Range lets NaN through, as every comparison with it is false.
CLI::Validator Between(double Min, double Max, const std::string& Description) {
    // An empty return accepts the text. Both comparisons have to hold, which also refuses NaN:
    // from 0 to 1, "0.5" passes, while "1.5" and "nan" get the message.
    const auto Check = [Min, Max](std::string& Text) -> std::string {
        double Value = 0;
        if (CLI::detail::lexical_cast(Text, Value) && Value >= Min && Value <= Max) {
            return {};
        }
        return "\"" + Text + "\" is not a number from " + CLI::detail::to_string(Min) + " to " +
               CLI::detail::to_string(Max);
    };
    return CLI::Validator(Check, Description);
}

// Digits only, as from_chars reads them: a sign or an empty text would wrap or read as 0.
CLI::Validator Seed() {
    const auto Check = [](std::string& Text) -> std::string {
        std::uint64_t Value = 0;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        // The whole text must be used up: "12x" stops at the x and is refused, and
        // 18446744073709551616 is refused as out of range.
        if (Error == std::errc() && End == Text.data() + Text.size()) {
            return {};
        }
        return "\"" + Text + "\" is not a whole number from 0 to 18446744073709551615";
    };
    return CLI::Validator(Check, "");
}

const CLI::Validator NotEmpty(
    [](std::string& Text) { return Text.empty() ? std::string("The folder must not be empty") : std::string(); }, "");

// The default shown in the help is read from Target during this call, so Target must hold it
// already.
void AddRate(CLI::App& Parser, const std::string& Name, float& Target, const std::string& Help) {
    Parser.add_option(Name, Target, Help)->check(Between(0, 1, "0..1"))->capture_default_str();
}

void AddSessionOptions(CLI::App& Parser, FSessionOptions& Options) {
    // Must come before the option is added: required() and capture_default_str() below read the
    // field at once, not when the parse runs.
    Options.DataDirectory = DefaultDataDirectory();
    Parser.add_option("--data-dir", Options.DataDirectory, "Where the player's data is kept")
        ->check(NotEmpty)
        ->required(Options.DataDirectory.empty())
        ->capture_default_str();
    // The option works through a function, so there is no bound value to take a default from. The
    // text "all" is only shown in the help, and has to agree with the empty Mode that
    // FSessionOptions starts with.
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
        ->check(Seed())
        ->capture_default_str();
    // Never negative, and at most a billion seconds, which is nearly 32 years.
    Parser
        .add_option("--away", Options.AwaySeconds, "Seconds to add to the time since the last run, for offline income")
        ->check(Between(0, 1e9, ""));
    AddRate(Parser, "--watch-ads", Options.AdAppetite, "The share of ad offers that the player takes");
}

void AddDeviceOptions(CLI::App& Parser, FDeviceOptions& Options) {
    Parser.add_flag("--offline", Options.bOffline, "The phone has no connection");
    AddRate(Parser, "--ad-fill", Options.AdFillRate, "The share of ad loads that find an ad");
    AddRate(Parser, "--ad-failures", Options.AdFailureRate, "The share of ads that fail to show");
    AddRate(Parser, "--ad-early-close", Options.AdEarlyCloseRate, "The share of ads closed before their reward");
    // As with --mode, "given" is help text only; the value itself comes from the initialiser of
    // FDeviceOptions::Consent.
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

// "WIDTHxHEIGHT" in pixels, digits only.
std::optional<glm::ivec2> ParseSize(const std::string& Text) {
    constexpr int Smallest = 100, Largest = 10000;
    const char* const End = Text.data() + Text.size();
    glm::ivec2 Size(0);
    const auto Width = std::from_chars(Text.data(), End, Size.x);
    // "1280x720" stops at the x with a width of 1280. The end is tested before the character is
    // read, so "1280" alone is refused here.
    if (Width.ec != std::errc() || Width.ptr == End || *Width.ptr != 'x') {
        return std::nullopt;
    }
    const auto Height = std::from_chars(Width.ptr + 1, End, Size.y);
    // from_chars takes a minus sign for an int, so it is this range that refuses "-200x300". A
    // height that could not be read is still 0, and fails here too.
    const bool bInRange = glm::all(glm::greaterThanEqual(Size, glm::ivec2(Smallest))) &&
                          glm::all(glm::lessThanEqual(Size, glm::ivec2(Largest)));
    if (Height.ec != std::errc() || Height.ptr != End || !bInRange) {
        return std::nullopt;
    }
    return Size;
}

void AddWindowOptions(CLI::App& Parser, FCommandLine& Result) {
    // Kept so that the options below can name it in needs(): any of them without --window is a
    // usage error.
    CLI::Option* Window =
        Parser.add_flag("--window", Result.bWindow, "Play in a desktop window, in real time, with the mouse and keys");
    const CLI::Validator Size(
        [](const std::string& Text) { return ParseSize(Text) ? "" : "expected WIDTHxHEIGHT from 100 to 10000"; },
        "WxH");
    // The check has passed by the time this function runs, so the second ParseSize yields a size,
    // and Window.Size stays unset only when the option is absent.
    Parser
        .add_option_function<std::string>(
            "--window-size", [&Result](const std::string& Text) { Result.Window.Size = ParseSize(Text); },
            "The window's size in pixels; the default fits the phone's screen to the desktop")
        ->check(Size)
        ->needs(Window);
    Parser.add_flag("--autopilot", Result.bAutopilot, "The simulated player plays in the window")->needs(Window);
    Parser.add_option("--screenshot", Result.ScreenshotPath, "Write the last frame drawn to this PNG at the end")
        ->needs(Window);
}

}  // namespace

FCommandLine FCommandLine::Parse(int Count, const char* const* Arguments) {
    // The parser's options refer to this object, so it must stay in place until the parse is over.
    FCommandLine Result;
    CLI::App Parser(
        "Plays the game from a cold start and through its screens, as a player would: headless, or in a window.",
        "gorvane");
    AddSessionOptions(Parser, Result.Session);
    AddDeviceOptions(Parser, Result.Session.Device);
    Parser.add_flag("--json", Result.bJson, "Print a JSON line for each match and one for the summary");
    Parser.add_flag("--verbose", Result.bVerbose, "Copy the engine's log to standard error");
    AddWindowOptions(Parser, Result);
    try {
        Parser.parse(Count, Arguments);
    } catch (const CLI::ParseError& Error) {
        // exit() prints the help or the error and returns 0 for the help. The library's various
        // error codes all become UsageError.
        Result.ExitCode = Parser.exit(Error) == 0 ? EXIT_SUCCESS : UsageError;
    }
    return Result;
}

}  // namespace Gorvane::App
