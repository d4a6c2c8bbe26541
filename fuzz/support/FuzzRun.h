#pragma once

#include "engine/assets/Json.h"
#include "engine/testing/Harness.h"

#include <string>
#include <string_view>

namespace Fuzz {

// Ends the process with a finding unless the condition holds.
void Require(bool bCondition, std::string_view Expectation);

// The run of one input. Error logs are the proper answer to bad data, but one of an uncaught exception is a finding.
// Whatever address an input names, no request leaves the machine.
//
// A scenario gives what the run starts with, each part optional:
//   "Seed"             of the random numbers
//   "Assets"           path: the JSON that stands in for that file
//   "Prefs"            key: a number or a text, stored as it is
//   "Records"          key: JSON, enciphered as a saved record
//   "CampaignRecords"  key: JSON, enciphered as an attribution record
class FuzzRun : public Engine::Harness {
public:
    explicit FuzzRun(Engine::Json Scenario = Engine::Json::object());
    ~FuzzRun();

    // A part of the scenario; null when it has none.
    const Engine::Json& Part(const char* Name) const;

    // An error log that begins with the text is a finding. The rest of a line may quote the input.
    void RequireNotLogged(std::string_view Text) const;

private:
    void ForEachIn(const char* Name, void (*Apply)(const std::string& Key, const Engine::Json& Value)) const;

    Engine::Json m_Scenario;
};

}  // namespace Fuzz
