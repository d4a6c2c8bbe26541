// The real game on hostile saved data. Whatever is stored, the player must get through a match and back to the
// lobby, and what the game then saves must read back the same.

#include "fuzz/support/Playthrough.h"
#include "fuzz/support/ScenarioFuzzer.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

using namespace Gorvane;

void Fuzz::RunScenario(FuzzRun& Run) {
    const std::optional<std::string> Stuck = PlayThrough(Run);
    Require(!Stuck, "a game that can be played: " + Stuck.value_or(""));

    const User& Player = *GameInstance::I().User;
    const std::unique_ptr<FInventory> Saved = FInventory::Load();
    Require(User::LoadFUser() == Player.Data, "the profile to read back");
    Require(Saved && Saved->AllItems.Data == Player.Inv->AllItems.Data, "the inventory to read back");
}
