#pragma once

#include "match/modes/GameMode.h"

namespace Gorvane {

// No bots: the score is the share of the arena's props that the player has broken or eaten.
class GMDestroy final : public GameMode {
public:
    // The props found at the start, and how many of them are gone.
    double TotalBreakablesPoints = 0;
    double EatenPoints = 0;

    void StartGame() override;
    void GameOverOnTimeOut() override;

    // From 0 to 1; 0 in an arena without props.
    double GetEatenShare() const;

private:
    // Counts and follows the props below Parent. A prop's own children are not searched.
    void GetTotalBreakables(const Engine::Transform& Parent);
    void OnBreakEvent(int Eaten);
    void GameOverOnComplete();
    void EndMatch(bool bIsTimeOut);
};

}  // namespace Gorvane
