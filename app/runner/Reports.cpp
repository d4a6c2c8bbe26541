/*
 * Turns a finished match or a whole session into output, each in two forms: text laid out with
 * fmt, and JSON dumped to a string. The functions only read the report they are given, so they can
 * be called in any order. A session's text is pieced together from helpers for the player's state
 * and the error counts, while its JSON hands the profile and the errors over whole. Both JSON
 * forms carry a "type", "match" or "summary", by which a reader tells them apart.
 */
#include "app/runner/Reports.h"

#include "engine/assets/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Gorvane::App {

using namespace Engine;

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold.
std::string NameOf(EGameMode Mode) {
    std::string Name = ToString(Mode);
    std::ranges::transform(Name, Name.begin(), [](unsigned char Letter) { return std::tolower(Letter); });
    return Name;
}

// A result other than Died and Cleared reads "timeout", so a newly added one needs its own case
// here.
const char* NameOf(EMatchResult Result) {
    return Result == EMatchResult::Died ? "died" : Result == EMatchResult::Cleared ? "cleared" : "timeout";
}

// To the nearest thousandth: 12.34567 becomes 12345.67, rounds to 12346 and gives 12.346.
double RoundSeconds(double Seconds) {
    return std::round(Seconds * 1000) / 1000;
}

std::string ToText(const FPlayerState& Player) {
    const FUser& Profile = Player.Profile;
    const FUnitData& Unit = Profile.UnitData;
    // The index counts from zero, so 2 reads as 3 unlocked; it is widened before the addition so
    // that the largest int cannot overflow. The percentage is held as a fraction and rounded down:
    // 0.257 shows as 25%, and 100% shows only once it is reached.
    return fmt::format("  Hero      {}, {} unlocked, the next at {}%\n", Unit.HeroUID,
                       std::int64_t{Profile.OpenedSkinIdx} + 1, FloorToInt(Profile.OpenedSkinPercent * 100)) +
           fmt::format("  Upgrades  speed {}, power {}, income {}\n", Unit.SpeedLvl, Unit.PowerLvl, Unit.IncomeLvl) +
           fmt::format("  Gold      {}\n", Player.Gold) +
           fmt::format("  League    {} with {} stars, after {} games\n", Player.League, Player.Rating,
                       Profile.GamesPlayed) +
           fmt::format("  Best      arcade {}, arena {}, destroy {:.0f}%\n", Profile.BestScore_Arcade,
                       Profile.BestScore_Arena, Profile.BestScore_Destroy);
}

std::string ToText(const FErrorCounts& Errors) {
    std::string Text = Errors.empty() ? "No errors were logged." : "Errors logged:";
    // The map is sorted by message, so the lines come in that order and not in the order of
    // logging.
    for (const auto& [Message, Count] : Errors) {
        Text += fmt::format("\n  {} x {}", Count, Message);
    }
    return Text;
}

}  // namespace

std::string ToText(const FMatchReport& Report) {
    // The presence of a share picks the wording, so a share of 0 still reads "0% destroyed". It is
    // printed without scaling, so it has to be a percentage already.
    const std::string Standing = Report.Share ? fmt::format("{:.0f}% destroyed", *Report.Share)
                                              : fmt::format("place {} of {}", Report.Place.value_or(0), Report.Heroes);
    // The widths are minimums: a longer value is printed whole and pushes the rest of its line to
    // the right. Gold shows its sign for gains too, as in +25.
    return fmt::format(
        "Match {:<3} {:<8} {:<8} {:<15} power {:<6} level {:<3} gold {:<+5} halftimes {}  revives {}  ads {:<2} "
        "{:>4.0f} s",
        Report.Number, NameOf(Report.Mode), NameOf(Report.Result), Standing, Report.Power, Report.GrowLevel,
        Report.GoldWon, Report.Halftimes, Report.Revives, Report.Ads, Report.Seconds);
}

std::string ToText(const FSessionSummary& Summary) {
    std::string Text = fmt::format("\nMatches: {}. Ads: {}. Simulated {:.0f} s in {:.2f} s.\n", Summary.Matches,
                                   Summary.Ads, Summary.SimulatedSeconds, Summary.WallSeconds);
    if (Summary.Player) {
        Text += ToText(*Summary.Player);
    }
    if (Summary.OfflineIncome > 0) {
        Text += fmt::format("  Income    {} gold while away\n", Summary.OfflineIncome);
    }
    Text += fmt::format("  Data      {}\n", Summary.DataDirectory) + ToText(Summary.Errors);
    // The failure goes last, below the errors, and is the only part that may be absent without a
    // line in its place besides the player and the income.
    return Summary.Failure ? Text + "\nFAILED: " + *Summary.Failure : Text;
}

std::string ToJsonLine(const FMatchReport& Report) {
    // Place and share are passed as optionals, without the 0 that the text puts for a missing
    // place.
    return DumpJson({{"type", "match"},
                     {"match", Report.Number},
                     {"mode", NameOf(Report.Mode)},
                     {"result", NameOf(Report.Result)},
                     {"power", Report.Power},
                     {"grow_level", Report.GrowLevel},
                     {"place", Report.Place},
                     {"heroes", Report.Heroes},
                     {"share", Report.Share},
                     {"halftimes", Report.Halftimes},
                     {"revives", Report.Revives},
                     {"ads", Report.Ads},
                     {"gold_won", Report.GoldWon},
                     {"gold", Report.Gold},
                     {"best_score", Report.BestScore},
                     {"seconds", RoundSeconds(Report.Seconds)}});
}

std::string ToJsonLine(const FSessionSummary& Summary) {
    Json Line{{"type", "summary"},
              {"ok", Summary.Succeeded()},
              {"failure", Summary.Failure},
              {"errors", Summary.Errors},
              {"matches", Summary.Matches},
              {"ads", Summary.Ads},
              {"offline_income", Summary.OfflineIncome},
              {"seconds", RoundSeconds(Summary.SimulatedSeconds)},
              {"wall_seconds", RoundSeconds(Summary.WallSeconds)}};
    // These four keys exist only when the summary has a player, so a reader of the line must not
    // count on them.
    if (const auto& Player = Summary.Player) {
        Line.update({{"gold", Player->Gold},
                     {"rating", Player->Rating},
                     {"league", Player->League},
                     {"profile", Player->Profile}});
    }
    return DumpJson(Line);
}

}  // namespace Gorvane::App
