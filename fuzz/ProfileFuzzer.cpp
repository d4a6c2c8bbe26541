// The real game on hostile saved data. Whatever is stored, the player must get through a match and back to the
// lobby, and what the game then saves must read back the same.

#include "fuzz/support/JsonMutator.h"
#include "fuzz/support/Playthrough.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

using namespace Gorvane;

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize,
                                               unsigned Seed) {
    return Fuzz::JsonMutator::MutateInput(Data, Size, MaxSize, Seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::optional<Engine::Json> Scenario = Fuzz::ParseScenario(Data, Size);
    if (!Scenario) {
        return -1;
    }
    Fuzz::FuzzRun Run(std::move(*Scenario));
    const std::optional<std::string> Stuck = Fuzz::PlayThrough(Run);
    Fuzz::Require(!Stuck, "a game that can be played: " + Stuck.value_or(""));

    const User& Player = *GameInstance::I().User;
    const std::unique_ptr<FInventory> Saved = FInventory::Load();
    Fuzz::Require(User::LoadFUser() == Player.Data, "the profile to read back");
    Fuzz::Require(Saved && Saved->AllItems.Data == Player.Inv->AllItems.Data, "the inventory to read back");
    return 0;
}
