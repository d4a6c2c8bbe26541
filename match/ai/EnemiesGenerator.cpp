/*
 * Builds the bots in a coroutine that finishes one before it starts the next: load the hero
 * template, place the body, start the hero, wait for its visuals, attach a path agent, start the
 * controller. Spawn points are dealt out in a ring from a random start. The HUD is set up after
 * the loop, from the finished list, and the flag is raised last.
 */
#include "match/ai/EnemiesGenerator.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/ai/AIController.h"
#include "match/arena/Environment.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroVisuals.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {

using namespace Engine;

// The parameters are taken by value because the coroutine keeps its own copies across each
// co_await; a reference could outlive what it refers to.
Routine EnemiesGenerator::Generate(std::shared_ptr<const GMConfigSO> Config, Ref<Transform> HeroesParent,
                                   Ref<Transform> AIParent, Ref<UICombat> CombatUI, EGameMode GMType) {
    EnemiesList.clear();
    const Ref<Transform> SpawnPoints = GameMode::I().Environment->SpawnPointsParent;
    const int PointCount = SpawnPoints ? SpawnPoints->GetChildCount() : 0;
    const int DrawnPoint = Random::Range(0, PointCount);
    for (int ID = 1; ID < Config->HeroesCount; ++ID) {
        // Keeps the modulo below from dividing by zero. It breaks instead of returning, so the HUD
        // is still set up and bInitialized still becomes true.
        if (PointCount == 0) {
            Log::Error("The arena has no spawn points for bots", &GetObject());
            break;
        }
        // With 8 points and a draw of 6, bots 1, 2 and 3 get children 7, 0 and 1. Once there are
        // more bots than points, points are shared.
        co_await CreateEnemy(ID, HeroesParent, AIParent, GMType,
                             &SpawnPoints->GetChild((DrawnPoint + ID) % PointCount));
    }
    CombatUI->InitPointers(EnemiesList);
    CombatUI->InitScoresboard();
    bInitialized = true;
}

Routine EnemiesGenerator::CreateEnemy(int ID, Ref<Transform> HeroesParent, Ref<Transform> AIParent, EGameMode GMType,
                                      Ref<Transform> SpawnPoint) {
    const std::optional<Template> HeroTemplate = co_await AssetLoader::LoadAssetAsync<Template>(EnemyAddress);
    // The ID of a bot that could not be made is not used again, so a position in EnemiesList need
    // not be ID - 1.
    if (!HeroTemplate) {
        co_return;
    }
    const Object& Body = Object::Instantiate(*HeroTemplate, HeroesParent);
    const Ref<Hero> Bot = Body.GetComponent<Hero>();
    const Ref<AIController> Controller = Body.GetComponent<AIController>();
    // It can touch things from now on, so it must not wait for its look and agent in the middle of the arena.
    Controller->SetPosition(SpawnPoint->GetPosition());
    Bot->BeginPlay(Configs::GetRandomEnemyData(GameInstance::I().User->Data.UnitData, GMType), *Controller, ID);
    co_await Bot->HeroVisuals->LoadVisualForHero();

    const std::optional<Template> AgentTemplate = co_await AssetLoader::LoadAssetAsync<Template>(AgentAddress);
    if (AgentTemplate) {
        Controller->InitAI(Object::Instantiate(*AgentTemplate, AIParent));
    }
    Controller->BeginPlay(*Bot);
    // The first placement came before the agent existed and before the waits; this one repeats it
    // with the agent, if any, attached.
    Controller->SetPosition(SpawnPoint->GetPosition());
    EnemiesList.push_back(Controller);
}

}  // namespace Gorvane
