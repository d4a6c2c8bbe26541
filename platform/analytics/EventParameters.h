#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Platform {

// A named value of an analytics event: empty, text, an integer or a decimal number.
struct FEventParameter {
    std::string Name;
    std::variant<std::monostate, std::string, int, double> Value;

    bool operator==(const FEventParameter&) const = default;
};

using EventParameters = std::vector<FEventParameter>;

struct FAnalyticsEvent {
    std::string Name;
    EventParameters Parameters;

    bool operator==(const FAnalyticsEvent&) const = default;
};

}  // namespace Platform
