#pragma once

#include "match/modes/GameMode.h"

#include <vector>

namespace Gorvane {

class EnemiesGenerator;

// The player against bots. Pays gold by power, stars by place and hero-unlock progress by the time played.
class GMArcade : public GameMode {
public:
    struct FStatsTable {
        // Highest power first; the player comes after bots of equal power.
        std::vector<FWinStat> Rows;
        // Counts from 0.
        int PlayerPlace = 0;
    };

    int PlayerKillsCount = 0;
    // Null until the players are created.
    Engine::Ref<Gorvane::EnemiesGenerator> EnemiesGenerator;
    bool bTriggeredAIToStartMoving = false;
    bool bHelperIsOff = false;

    void HandleGameOver(bool bIsTimeOut) override;
    std::span<const Engine::Ref<AIController>> GetEnemies() const override;
    float GetAttackDesirePercent() const override;

    FStatsTable CreateStatsTable() const;

protected:
    void SubscribeToHeroDead(bool bSub) override;
    void CreatePlayers() override;
    void OnHelperOff() override;
    void OnEnvironmentLoaded() override;

    // The hero-unlock percent that the time played so far is worth.
    int GetHeroPercentByTime() const;

private:
    Engine::Routine GenerateEnemies();
    // The bots start once they all exist and the countdown is over, whichever comes last.
    void TriggerStartMovingForAI();
    void Hero_OnHeroDead(Hero& EnemyHero, bool bKilledByPlayer);
    void BuildRewardAndCreditStars();
};

}  // namespace Gorvane
