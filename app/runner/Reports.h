#pragma once

#include "app/runner/FMatchReport.h"
#include "app/runner/FSessionSummary.h"

#include <string>

// What the runner prints: text for people, and one line of JSON for programs.
namespace Gorvane::App {

std::string ToText(const FMatchReport& Report);
std::string ToText(const FSessionSummary& Summary);
std::string ToJsonLine(const FMatchReport& Report);
std::string ToJsonLine(const FSessionSummary& Summary);

}  // namespace Gorvane::App
