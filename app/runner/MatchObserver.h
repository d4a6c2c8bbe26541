#pragma once

#include "app/runner/FMatchReport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

#include <utility>

namespace Gorvane {
class GameMode;
}

namespace Gorvane::App {

// Watches a running match and writes down what happens in it.
class MatchObserver {
public:
    MatchObserver(FMatchReport& Report, const GameMode& Match);

    // Call it after every frame. Inline, as that is every frame of the match.
    void Observe(const GameMode& Match) {
        if (m_bRunning != m_Running) [[unlikely]] {
            NoteRunning(Match);
        }
        const bool bHalftime = m_HalftimePanel->IsActiveAndEnabled();
        if (!std::exchange(m_bHalftime, bHalftime) && bHalftime) {
            ++m_Report.Halftimes;
        }
    }

private:
    void NoteRunning(const GameMode& Match);
    void NoteGameOver(const GameMode& Match);

    FMatchReport& m_Report;
    // Whether a match runs, as the game mode says.
    const Engine::RunStatic<bool>& m_Running;
    // The match's halftime panel, which its combat screen is built with and keeps.
    Engine::Ref<Engine::Behaviour> m_HalftimePanel;
    bool m_bRunning = true;
    bool m_bHalftime = false;
};

}  // namespace Gorvane::App
