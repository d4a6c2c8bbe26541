#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Gorvane {

class Hero;
class UIScoresStat;

// The live scoreboard: the strongest heroes, and the player when outside them. It sorts while its object is active.
class UIScores final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<UIScoresStat>> AllStats;
    Engine::Ref<UIScoresStat> ExtraScoresStat;

    // Starts the board with the match's bots and player.
    void Init();
    void OnRevive() { GetObject().SetActive(true); }

protected:
    void OnEnable() override;

private:
    Engine::Routine KeepSorted();
    void Sort();
    void FillRows();

    bool bPlaying = false;
    std::vector<Engine::Ref<Hero>> AllHeroes;
    Engine::Ref<Hero> PlayerHero;
};

}  // namespace Gorvane
