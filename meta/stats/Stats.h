#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "meta/stats/FStats.h"

#include <optional>
#include <string>

namespace Larkspur {

// Typed access to a statistics record. Before BeginPlay nothing is stored and everything reads as its zero value.
// The setters give the value as it reads back: integers pass through a float, date-times lose their fractions.
class Stats final : public Engine::Component {
public:
    std::optional<FStats> MyStats;
    std::string MySaveKey;

    void BeginPlay(const std::string& StatsSaveKey);
    // The saved record, or a new one.
    static FStats Load(const std::string& SaveKey);
    // Nothing is saved until this is called.
    void Save() const;

    int Set_INT(const std::string& Key, int Value);
    float Set_FLOAT(const std::string& Key, float Value);
    std::string Set_STRING(const std::string& Key, std::string Value);
    Engine::DateTime Set_DT(const std::string& Key, Engine::DateTime Value);

    int Get_INT(const std::string& Key) const;
    float Get_FLOAT(const std::string& Key) const;
    std::string Get_STR(const std::string& Key) const;
    Engine::DateTime Get_DT(const std::string& Key) const;
};

}  // namespace Larkspur
