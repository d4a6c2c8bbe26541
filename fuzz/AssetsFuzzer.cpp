// The real game on hostile config assets, manifests, language files and settings. It may be unplayable on them, but
// it must not crash or hang.

#include "engine/core/BuildInfo.h"
#include "fuzz/support/JsonMutator.h"
#include "fuzz/support/Playthrough.h"

#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The JSON files under assets/, by path.
Json ReadAuthoredAssets() {
    const fs::path Root = BuildInfo::AssetsDirectory();
    Json Assets = Json::object();
    for (const fs::path& File : fs::recursive_directory_iterator(Root)) {
        if (File.extension() == ".json") {
            Assets[File.lexically_relative(Root)] = Json::parse(std::ifstream(File));
        }
    }
    return Assets;
}

// A scenario holds only the files that differ from the authored ones, so the seeds need no copies of them.
Json& ChooseAsset(Json& Scenario, Fuzz::JsonMutator& Mutator) {
    static const Json Authored = ReadAuthoredAssets();
    const auto File = std::next(Authored.begin(), static_cast<std::ptrdiff_t>(Mutator.Below(Authored.size())));
    Json& Assets = Scenario["Assets"];
    if (!Assets.is_object()) {
        Assets = Json::object();
    }
    if (!Assets.contains(File.key())) {
        Assets[File.key()] = File.value();
    }
    return Assets[File.key()];
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize,
                                               unsigned Seed) {
    return Fuzz::JsonMutator::MutateInput(Data, Size, MaxSize, Seed, ChooseAsset);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::optional<Json> Scenario = Fuzz::ParseScenario(Data, Size);
    if (!Scenario) {
        return -1;
    }
    Fuzz::FuzzRun Run(std::move(*Scenario));
    Fuzz::PlayThrough(Run);
    return 0;
}
