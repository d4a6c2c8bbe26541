#include "content/props/BoostPickUps.h"

#include "engine/assets/AssetLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "match/GameLayers.h"
#include "match/boosts/BoostPickUp.h"
#include "match/boosts/BoostsFactory.h"

using namespace Engine;

namespace Gorvane::Content {
namespace {

constexpr float PickUpRadius = 1;

void BuildPickUp(Object& Root, EBoostType Type) {
    Root.SetLayer(Layers::NameToLayer(GameLayers::Powerup));
    auto& Trigger = Root.AddComponent<CircleCollider2D>();
    Trigger.SetRadius(PickUpRadius);
    Trigger.bIsTrigger = true;
    Root.AddComponent<MeshRenderer>(Material::Create("M_Boost_" + ToString(Type)));
    Root.AddComponent<BoostPickUp>();
}

}  // namespace

void RegisterBoostPickUps() {
    for (const EBoostType Type : {EBoostType::SPEED, EBoostType::CARNAGE, EBoostType::TIME, EBoostType::GROW}) {
        AssetLoader::RegisterTemplate(BoostsFactory::GetPickUpAddress(Type),
                                      [Type](Object& Root) { BuildPickUp(Root, Type); });
    }
}

}  // namespace Gorvane::Content
