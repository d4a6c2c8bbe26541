/*
 * Converts date-times to and from text by walking a pattern, one character at a time. Format and
 * ParseExact serve any pattern; the ISO 8601 functions add the fraction and the zone, which a
 * pattern cannot express, and the JSON conversions build on those. FromIso8601 uses up its text
 * from the front, so the order is fixed: whole seconds, fraction, then all that is left as the
 * zone.
 */
#include "foundation/persistence/DateText.h"

#include "engine/assets/Json.h"

#include <fmt/format.h>

using namespace Engine;

namespace Larkspur {
namespace {

constexpr std::string_view IsoPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view IsoOffsetPattern = "HH:mm";

// The field that a pattern letter stands for; null for a literal.
int* FindField(FDateParts& Parts, char Letter) {
    switch (Letter) {
        case 'y':
            return &Parts.Year;
        case 'M':
            return &Parts.Month;
        case 'd':
            return &Parts.Day;
        case 'H':
            return &Parts.Hour;
        case 'm':
            return &Parts.Minute;
        case 's':
            return &Parts.Second;
        default:
            return nullptr;
    }
}

bool IsDigit(char Character) {
    return Character >= '0' && Character <= '9';
}

// Takes a leading ".25" off the text and gives it in ticks; digits finer than a tick are dropped.
std::int64_t TakeFraction(std::string_view& Text) {
    if (Text.size() < 2 || Text[0] != '.' || !IsDigit(Text[1])) {
        return 0;
    }
    std::int64_t Ticks = 0;
    std::int64_t DigitWorth = DateTime::TicksPerSecond;
    for (Text.remove_prefix(1); !Text.empty() && IsDigit(Text.front()); Text.remove_prefix(1)) {
        // Each digit is worth a tenth of the one before: at ten million ticks a second, ".25"
        // gives 2,000,000 + 500,000. Past the seventh digit the worth is 0.
        DigitWorth /= 10;
        Ticks += (Text.front() - '0') * DigitWorth;
    }
    return Ticks;
}

// How many ticks the zone "", "Z", "+03:00" or "-03:00" is ahead of UTC.
std::optional<std::int64_t> ParseZone(std::string_view Text) {
    if (Text.empty() || Text == "Z") {
        return 0;
    }
    // The offset is read as a time of day on the default date of FDateParts, so its ticks are the
    // offset only while that date's midnight is tick 0. The text is not empty here, which keeps
    // substr(1) valid.
    const std::optional<DateTime> Offset = DateText::ParseExact(Text.substr(1), IsoOffsetPattern);
    if (!Offset || (Text.front() != '+' && Text.front() != '-')) {
        return std::nullopt;
    }
    return Text.front() == '+' ? Offset->GetTicks() : -Offset->GetTicks();
}

}  // namespace

std::string DateText::Format(DateTime Time, std::string_view Pattern) {
    FDateParts Parts = Time.GetParts();
    std::string Text(Pattern);
    // Backwards, so that each field gives up its lowest digit first.
    for (auto Letter = Text.rbegin(); Letter != Text.rend(); ++Letter) {
        // The year 2024 under "yyyy" gives 4, 2, 0, 2 from the right. A field with more digits
        // than letters loses its highest ones.
        if (int* Field = FindField(Parts, *Letter)) {
            *Letter = static_cast<char>('0' + *Field % 10);
            *Field /= 10;
        }
    }
    return Text;
}

std::optional<DateTime> DateText::ParseExact(std::string_view Text, std::string_view Pattern) {
    if (Text.size() != Pattern.size()) {
        return std::nullopt;
    }
    FDateParts Parts;
    for (std::size_t Index = 0; Index < Text.size(); ++Index) {
        int* Field = FindField(Parts, Pattern[Index]);
        if (Field ? !IsDigit(Text[Index]) : Text[Index] != Pattern[Index]) {
            return std::nullopt;
        }
        if (Field) {
            // The first letter of a run discards the field's default; later ones shift it: "15"
            // under "dd" gives 1, then 15.
            const bool bFirstDigit = Index == 0 || Pattern[Index - 1] != Pattern[Index];
            *Field = (bFirstDigit ? 0 : *Field * 10) + (Text[Index] - '0');
        }
    }
    return DateTime::FromParts(Parts);
}

std::string DateText::ToIso8601(DateTime Time) {
    std::string Text = Format(Time, IsoPattern);
    if (const std::int64_t Fraction = Time.GetTicks() % DateTime::TicksPerSecond; Fraction != 0) {
        Text += fmt::format(".{:07}", Fraction);
        // 2,500,000 ticks read ".2500000" and are cut to ".25". The fraction is not zero, so a
        // digit always remains after the point.
        Text.erase(Text.find_last_not_of('0') + 1);
    }
    return Time.IsUnset() ? Text : Text + 'Z';
}

std::optional<DateTime> DateText::FromIso8601(std::string_view Text) {
    // A text shorter than the pattern fails on its length here, so the remove_prefix below never
    // exceeds the text.
    const std::optional<DateTime> WholeSeconds = ParseExact(Text.substr(0, IsoPattern.size()), IsoPattern);
    if (!WholeSeconds) {
        return std::nullopt;
    }
    Text.remove_prefix(IsoPattern.size());
    const std::int64_t Fraction = TakeFraction(Text);
    const std::optional<std::int64_t> Zone = ParseZone(Text);
    if (!Zone) {
        return std::nullopt;
    }
    // A zone ahead of UTC is subtracted: 12:00 at +03:00 is 09:00 UTC.
    return WholeSeconds->AddTicks(Fraction - *Zone);
}

}  // namespace Larkspur

namespace Engine {

void to_json(Json& Target, const DateTime& Value) {
    Target = Larkspur::DateText::ToIso8601(Value);
}

void from_json(const Json& Source, DateTime& Value) {
    const std::optional<DateTime> Parsed = Larkspur::DateText::FromIso8601(Source.get<std::string>());
    if (!Parsed) {
        // During a record read, TryRead in Persistence catches this and reports the record as
        // unreadable.
        throw JsonError("not an ISO 8601 date and time");
    }
    Value = *Parsed;
}

}  // namespace Engine
