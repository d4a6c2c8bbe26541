#pragma once

#include "app/runner/FMatchReport.h"

namespace Gorvane {
class GameMode;
}

namespace Gorvane::App {

// Watches a running match and writes down what happens in it.
class MatchObserver {
public:
    explicit MatchObserver(FMatchReport& Report) : m_Report(Report) {}

    // Call it after every frame.
    void Observe(const GameMode& Match);

private:
    void NoteGameOver(const GameMode& Match);

    FMatchReport& m_Report;
    bool m_bRunning = true;
    bool m_bHalftime = false;
};

}  // namespace Gorvane::App
