#pragma once

#include "engine/core/Behaviour.h"
#include "match/modes/EGameMode.h"

#include <memory>
#include <vector>

namespace Gorvane {

class AIController;
class UICombat;
struct GMConfigSO;

// Creates the bots of a match, one after another, at the arena's spawn points.
class EnemiesGenerator final : public Engine::Behaviour {
public:
    static constexpr const char* EnemyAddress = "Assets/Cobaltrun/Prefabs/CombatElements/BP_Enemy.prefab";
    static constexpr const char* AgentAddress = "Assets/Cobaltrun/Prefabs/CombatElements/BP_AIAgent.prefab";

    // In the order of creation. Each has its hero, even one whose agent failed to load.
    std::vector<Engine::Ref<AIController>> EnemiesList;
    // Every bot has been created and the HUD has been told.
    bool bInitialized = false;

    Engine::Routine Generate(std::shared_ptr<const GMConfigSO> Config, Engine::Ref<Engine::Transform> HeroesParent,
                             Engine::Ref<Engine::Transform> AIParent, Engine::Ref<UICombat> CombatUI, EGameMode GMType);
    // ID counts from 1. A hero template that fails to load makes no bot.
    Engine::Routine CreateEnemy(int ID, Engine::Ref<Engine::Transform> HeroesParent,
                                Engine::Ref<Engine::Transform> AIParent, EGameMode GMType,
                                Engine::Ref<Engine::Transform> SpawnPoint);
};

}  // namespace Gorvane
