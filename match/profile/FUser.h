#pragma once

#include "match/profile/FUnitData.h"

#include <string>

namespace Gorvane {

// The player's saved profile.
struct FUser {
    // A stored record without a name counts as absent.
    std::string Name;
    FUnitData UnitData;
    int BestScore_Arcade = 0;
    int BestScore_Arena = 0;
    // In percent.
    float BestScore_Destroy = 0;
    // Heroes 0 to OpenedSkinIdx of the hero list are unlocked.
    int OpenedSkinIdx = 0;
    // Progress towards the next hero, who can be unlocked from 1 on.
    float OpenedSkinPercent = 0;
    int GamesPlayed = 0;

    static FUser New();
    void Increase(ELobbyBoostType Type);

    bool operator==(const FUser&) const = default;
};

ENGINE_DECLARE_JSON_RECORD(FUser);

}  // namespace Gorvane
