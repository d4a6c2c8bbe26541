#include "engine/assets/Json.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "foundation/persistence/Persistence.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <variant>

// Prints the player's data of a folder, one "key = value" line for each preference in key order, with the
// enciphered records deciphered by the game's own cipher. Two runs' saves compare with diff.
namespace {

constexpr std::string_view EncipheredEnd = "_cr";

std::string Plain(const Engine::PrefValue& Value) {
    return std::visit([](const auto& Held) { return fmt::format("{}", Held); }, Value);
}

std::string Deciphered(std::string_view Key) {
    const std::string Record(Key.substr(0, Key.size() - EncipheredEnd.size()));
    return Engine::DumpJson(Larkspur::Persistence::FindEncrypted<Engine::Json>(Record).value_or(Engine::Json()));
}

}  // namespace

int main(int Count, char** Arguments) {
    if (Count != 2) {
        std::cerr << "Usage: gorvane-records DATA_DIR\n";
        return 2;
    }
    Engine::PrefTable Stored;
    Engine::PrefKeys Misfits;
    if (!Engine::SqlitePrefsBackend::Open(Arguments[1], Stored, Misfits)) {
        return EXIT_FAILURE;
    }
    bool bFailed = false;
    const Engine::Runtime Game({.DataDirectory = Arguments[1], .Sink = [&](const Engine::FLogEntry& Entry) {
                                    std::cerr << Entry.ToString() << '\n';
                                    bFailed |= Entry.Level == Engine::ELogLevel::Error;
                                }});
    for (const auto& [Key, Value] : Stored) {
        const bool bEnciphered = Key.ends_with(EncipheredEnd);
        std::cout << Key << " = " << (bEnciphered ? Deciphered(Key) : Plain(Value)) << '\n';
    }
    return bFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
