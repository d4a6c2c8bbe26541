/*
 * Registers the builders of a bot's two halves under the addresses that EnemiesGenerator defines.
 * One half is a regular hero steered by an AIController; the other carries path finding, the
 * behaviour tree and the sight trigger.
 */
#include "content/bots/Bots.h"

#include "content/heroes/HeroBuilder.h"
#include "engine/assets/AssetLoader.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/GameLayers.h"
#include "match/ai/AIController.h"
#include "match/ai/AIPerception.h"
#include "match/ai/EnemiesGenerator.h"
#include "match/hero/AIAgent.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

constexpr float SightRadius = 8;

void BuildEnemy(Object& Root) {
    // BuildHero reaches the object through its controller, so the controller has to be added
    // first.
    BuildHero(Root.AddComponent<AIController>());
}

void BuildSight(Object& Sight) {
    const int Layer = Layers::NameToLayer(GameLayers::Sight);
    // Sight areas must not notice one another, only what lies on other layers. BuildAgent passes
    // its own root, so the whole agent ends up on this layer.
    Physics2D::IgnoreLayerCollision(Layer, Layer);
    Sight.SetLayer(Layer);
    Sight.AddComponent<Rigidbody2D>();
    auto& Trigger = Sight.AddComponent<CircleCollider2D>();
    Trigger.bIsTrigger = true;
    Trigger.SetRadius(SightRadius);
    Sight.AddComponent<AIPerception>();
}

void BuildAgent(Object& Root) {
    Root.AddComponent<NavAgent>();
    Root.AddComponent<AIAgent>();
    Root.AddComponent<AIBehaviourTree>();
    BuildSight(Root);
}

}  // namespace

void RegisterBots() {
    AssetLoader::RegisterTemplate(EnemiesGenerator::EnemyAddress, BuildEnemy);
    AssetLoader::RegisterTemplate(EnemiesGenerator::AgentAddress, BuildAgent);
}

}  // namespace Gorvane::Content
