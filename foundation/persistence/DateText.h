#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Larkspur {

// Date-times as culture-free text.
class DateText {
public:
    // In a pattern each of the letters y, M, d, H, m and s is one digit of its field; anything else is literal.
    static std::string Format(Engine::DateTime Time, std::string_view Pattern);
    // None unless the whole text matches the pattern and names a time that exists.
    static std::optional<Engine::DateTime> ParseExact(std::string_view Text, std::string_view Pattern);

    // "2024-01-15T12:00:00.25Z". Time is taken as UTC; the unset time has no zone mark.
    static std::string ToIso8601(Engine::DateTime Time);
    // The fraction and the zone are optional; a time with an offset is converted to UTC.
    static std::optional<Engine::DateTime> FromIso8601(std::string_view Text);
};

}  // namespace Larkspur

namespace Engine {

// In records a date-time is its ISO 8601 text.
ENGINE_DECLARE_JSON_RECORD(DateTime);

}  // namespace Engine
