/*
 * Joins libFuzzer to scenarios written as JSON. The mutator parses the input, changes it and
 * writes the text back into the same buffer; the test entry parses it likewise, builds a FuzzRun
 * and hands that to the target's RunScenario. Both use ParseScenario, but on bytes that are no
 * JSON object the mutator starts from an empty one, while the test turns them away.
 */
#include "fuzz/support/ScenarioFuzzer.h"

#include "engine/core/BuildInfo.h"
#include "fuzz/support/JsonMutator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxChangesAtOnce = 4;

// None unless the input is a JSON object.
std::optional<Json> ParseScenario(const std::uint8_t* Data, std::size_t Size) {
    try {
        Json Scenario = ParseJson({reinterpret_cast<const char*>(Data), Size});
        return Scenario.is_object() ? std::optional(std::move(Scenario)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The JSON files under assets/, by path.
Json ReadAuthoredAssets() {
    const fs::path Root = BuildInfo::AssetsDirectory();
    Json Assets = Json::object();
    for (const fs::path& File : fs::recursive_directory_iterator(Root)) {
        if (File.extension() == ".json") {
            // A malformed authored file is not skipped: the parse error leaves this function.
            Assets[File.lexically_relative(Root)] = Json::parse(std::ifstream(File));
        }
    }
    return Assets;
}

// A scenario holds only the files that differ from the authored ones, so the seeds need no copies of them.
Json& ChoosePart(Json& Scenario, Fuzz::JsonMutator& Mutator) {
    const auto Assets = Scenario.find("Assets");
    if (Assets == Scenario.end() || !Assets->is_object()) {
        return Scenario;
    }
    // Read from disk once, when first needed, and kept for later mutations.
    static const Json Authored = ReadAuthoredAssets();
    const auto File = std::next(Authored.begin(), static_cast<std::ptrdiff_t>(Mutator.Below(Authored.size())));
    // The authored content is copied in only when the file is first chosen; a later change builds
    // on the copy already altered.
    if (!Assets->contains(File.key())) {
        (*Assets)[File.key()] = File.value();
    }
    return Assets->at(File.key());
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize,
                                               unsigned Seed) {
    Fuzz::JsonMutator Mutator(Seed);
    Json Scenario = ParseScenario(Data, Size).value_or(Json::object());
    // Makes one to four changes. The part is chosen anew each time, so they may fall on different
    // files.
    for (std::size_t Left = 1 + Mutator.Below(MaxChangesAtOnce); Left > 0; --Left) {
        Mutator.Mutate(ChoosePart(Scenario, Mutator));
    }
    const std::string Text = DumpJson(Scenario);
    if (Text.size() > MaxSize) {
        // Data is still untouched here, so this hands back the old input whole.
        return Size;
    }
    std::ranges::copy(Text, Data);
    return Text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    constexpr int KeepOutOfCorpus = -1;
    std::optional<Json> Scenario = ParseScenario(Data, Size);
    if (!Scenario) {
        return KeepOutOfCorpus;
    }
    // Destroyed on return, so its check of the log covers the whole scenario.
    Fuzz::FuzzRun Run(std::move(*Scenario));
    Fuzz::RunScenario(Run);
    return 0;
}
