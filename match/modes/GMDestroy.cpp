/*
 * Counts the breakable props when the match starts, listens for their break events, and ends the
 * match when all are gone or the time-out is accepted. Both endings meet in EndMatch, which fills
 * CombatReward before the shared game over pays and shows it.
 */
#include "match/modes/GMDestroy.h"

#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/config/GMConfigSO.h"
#include "match/instance/GameInstance.h"
#include "ui/screens/combat/UICombat.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

void GMDestroy::StartGame() {
    GameMode::StartGame();
    GetTotalBreakables(*BreakablesParent);
}

void GMDestroy::GetTotalBreakables(const Transform& Parent) {
    for (const Transform* Child : Parent.GetChildren()) {
        if (const auto* Prop = Child->GetComponent<Breakable>()) {
            Prop->LifeTimer->OnBreakEvent.Add(this, &GMDestroy::OnBreakEvent);
            TotalBreakablesPoints += 1;
        } else {
            GetTotalBreakables(*Child);
        }
    }
}

double GMDestroy::GetEatenShare() const {
    // Both counts are doubles, so 3 of 12 gives 0.25. The cap holds the share at 1, and the test
    // avoids dividing by zero.
    return TotalBreakablesPoints > 0 ? std::min(EatenPoints / TotalBreakablesPoints, 1.0) : 0;
}

void GMDestroy::OnBreakEvent(int /*Eaten*/) {
    EatenPoints += 1;
    CombatUI->UpdatePercentage(GetEatenShare());
    if (EatenPoints >= TotalBreakablesPoints) {
        GameOverOnComplete();
    }
}

void GMDestroy::GameOverOnComplete() {
    EndMatch(false);
}

void GMDestroy::GameOverOnTimeOut() {
    EndMatch(true);
}

void GMDestroy::EndMatch(bool bIsTimeOut) {
    // HandleGameOver clears bRunning, so a prop that breaks after the end does not end the match
    // again.
    if (!bRunning) {
        return;
    }
    HandlePlayerWin();
    CombatReward.emplace().PlayerHeroPercentage = Config->GetHeroPercentByDestroy(static_cast<float>(GetEatenShare()));
    HandleGameOver(bIsTimeOut);
    GameInstance::I().SaveBestScore_Destroy(GetEatenShare());
}

}  // namespace Gorvane
