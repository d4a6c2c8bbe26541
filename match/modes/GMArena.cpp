/*
 * Runs the arena's generator, if there is one, before the inherited setup subscribes to break
 * events, and sets its own reward before the inherited game over, which logs an error when it
 * finds none.
 */
#include "match/modes/GMArena.h"

#include "match/arena/ArenaGenerator.h"
#include "match/arena/Environment.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"

namespace Gorvane {

void GMArena::OnEnvironmentLoaded() {
    if (auto* Generator = Environment->GetComponent<ArenaGenerator>()) {
        Generator->Generate();
    }
    GMArcade::OnEnvironmentLoaded();
}

void GMArena::HandleGameOver(bool bIsTimeOut) {
    CombatReward.emplace().PlayerHeroPercentage = GetHeroPercentByTime();
    GameInstance::I().SaveBestScore_Arena(GetPlayerHero()->PowerLvl);
    GMArcade::HandleGameOver(bIsTimeOut);
}

}  // namespace Gorvane
