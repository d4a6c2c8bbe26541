/*
 * Builds the pick-ups from one shared recipe, with a template per boost type that differs in
 * address, material name and colour. The colour function is also what the auras in the effect
 * pools use, so a change to it shows in both places.
 */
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
// A glowing ball that hovers over the ground, in the colour of its boost.
constexpr FShape Orb{.Kind = EShapeKind::Sphere, .Center = {0, 0, -0.9f}, .Size = Vec3(1.1f)};

void BuildPickUp(Object& Root, EBoostType Type) {
    Root.SetLayer(Layers::NameToLayer(GameLayers::Powerup));
    // The trigger reports a hero without blocking it. Its radius of 1 is wider than the orb's
    // 0.55, so a near miss still counts.
    auto& Trigger = Root.AddComponent<CircleCollider2D>();
    Trigger.SetRadius(PickUpRadius);
    Trigger.bIsTrigger = true;
    auto& Shown = Root.AddComponent<MeshRenderer>(Material::Create("M_Boost_" + ToString(Type)));
    Shown.GetSharedMaterial()->SetColor(ShapeMaterial::MainColor, GetBoostColor(Type));
    Shown.Shape = Orb;
    Root.AddComponent<BoostPickUp>();
}

}  // namespace

Color GetBoostColor(EBoostType Type) {
    // GROW shares the final return, which also covers a value outside the enum. Without a default
    // label, compilers can warn about a type that has no case.
    switch (Type) {
        case EBoostType::SPEED:
            return {0.25f, 0.65f, 1, 1};
        case EBoostType::CARNAGE:
            return {0.9f, 0.22f, 0.2f, 1};
        case EBoostType::TIME:
            return {0.35f, 0.9f, 0.45f, 1};
        case EBoostType::GROW:
            break;
    }
    return {0.95f, 0.75f, 0.2f, 1};
}

void RegisterBoostPickUps() {
    // The types are listed by hand, so a new one has to be added here to get a pick-up.
    for (const EBoostType Type : {EBoostType::SPEED, EBoostType::CARNAGE, EBoostType::TIME, EBoostType::GROW}) {
        AssetLoader::RegisterTemplate(BoostsFactory::GetPickUpAddress(Type),
                                      [Type](Object& Root) { BuildPickUp(Root, Type); });
    }
}

}  // namespace Gorvane::Content
