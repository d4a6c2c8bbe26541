/*
 * Writes a match's outcome into its report by watching the running flag from frame to frame. A
 * stop records the result, and a start after it counts as a revive.
 */
#include "app/runner/MatchObserver.h"

#include "match/ai/AIController.h"
#include "match/hero/Hero.h"
#include "match/modes/GMDestroy.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/halftime/UIHalftimePanel.h"

#include <algorithm>

namespace Gorvane::App {

// The last seen state starts as true, so the match should be running when this is made.
MatchObserver::MatchObserver(FMatchReport& Report, const GameMode& Match)
    : m_Report(Report), m_Running(GameMode::bRunning), m_HalftimePanel(Match.CombatUI->m_halfTimePanel) {}

void MatchObserver::NoteRunning(const GameMode& Match) {
    m_bRunning = GameMode::bRunning;
    if (m_bRunning) {
        ++m_Report.Revives;
    } else {
        NoteGameOver(Match);
    }
}

void MatchObserver::NoteGameOver(const GameMode& Match) {
    const Hero& Player = *Match.GetPlayerHero();
    // Provisional for Destroy, where a full share turns it into Cleared below.
    m_Report.Result = Player.bAlive ? EMatchResult::TimedOut : EMatchResult::Died;
    m_Report.Power = Player.PowerLvl;
    m_Report.GrowLevel = Player.GetGrowLevel() + 1;
    m_Report.GoldWon += Match.CombatReward->GoldAmount;

    if (const auto* Destroy = dynamic_cast<const GMDestroy*>(&Match)) {
        m_Report.Share = static_cast<float>(Destroy->GetEatenShare()) * 100;
        if (Destroy->GetEatenShare() >= 1) {
            m_Report.Result = EMatchResult::Cleared;
        }
        return;
    }
    const auto IsAhead = [&](const AIController* Bot) { return Bot->Hero->PowerLvl > Player.PowerLvl; };
    // Only stronger bots count, so ties share a place: power 7 against 9, 7 and 3 is second of 4.
    m_Report.Place = 1 + static_cast<int>(std::ranges::count_if(Match.GetEnemies(), IsAhead));
    m_Report.Heroes = 1 + static_cast<int>(Match.GetEnemies().size());
}

}  // namespace Gorvane::App
