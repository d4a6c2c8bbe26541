/*
 * Builds the starting profile and raises its lobby levels, and defines which fields make up its
 * JSON record.
 */
#include "match/profile/FUser.h"

#include "engine/assets/Json.h"

namespace Gorvane {

namespace {

void Raise(int& Level) {
    // Saturating, so a level at the top of the int range stays there instead of overflowing.
    Level = Engine::SaturatingAdd(Level, 1);
}

}  // namespace

FUser FUser::New() {
    return {.Name = "YOU", .UnitData = {.HeroUID = "SHADE", .PowerLvl = 1, .SpeedLvl = 1, .IncomeLvl = 1}};
}

void FUser::Increase(ELobbyBoostType Type) {
    switch (Type) {
        case ELobbyBoostType::SPEED:
            return Raise(UnitData.SpeedLvl);
        case ELobbyBoostType::POWER:
            return Raise(UnitData.PowerLvl);
        case ELobbyBoostType::INCOME:
            return Raise(UnitData.IncomeLvl);
    }
}

ENGINE_DEFINE_JSON_RECORD(FUser, Name, UnitData, BestScore_Arcade, BestScore_Arena, BestScore_Destroy, OpenedSkinIdx,
                          OpenedSkinPercent, GamesPlayed)

}  // namespace Gorvane
