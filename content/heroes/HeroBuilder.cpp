/*
 * Turns the object of a given controller into a hero by adding its components and child objects
 * and linking them by pointer. The helpers each build one part and return it, and BuildHero stores
 * the results in the Hero. Some helpers read what earlier ones have set, so the order of the calls
 * matters. Players and bots both go through here and differ in their controller.
 */
#include "content/heroes/HeroBuilder.h"

#include "content/ui/UiKit.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/GameLayers.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroAnimator.h"
#include "match/hero/HeroController.h"
#include "match/hero/HeroUI.h"
#include "match/hero/HeroVisuals.h"
#include "match/hero/UIDeltaPowerAnimation.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

CircleCollider2D& AddColliders(Object& Root) {
    Root.SetLayer(Layers::NameToLayer(GameLayers::Hero));
    Root.AddComponent<Rigidbody2D>();
    // What the lobby's drag picks.
    Root.AddComponent<SphereCollider3D>().Radius = 1;
    auto& Circle = Root.AddComponent<CircleCollider2D>();
    Circle.SetRadius(Hero::BaseRadius);
    return Circle;
}

HeroAnimator& AddBody(Object& Root) {
    // The curve falls in a straight line from 1.4 at 0 to 0.7 at 20, so a level of 10 gives 1.05.
    auto& Driver = Object::Create("Body", &Root.GetTransform()).AddComponent<HeroAnimator>();
    // The bigger the hero, the longer its stride.
    Driver.SpeedByLvlCurve = AnimationCurve::Linear(0, 1.4f, 20, 0.7f);
    return Driver;
}

HeroVisuals& AddVisuals(Hero& Owner) {
    // Owner.Scalable must already be set, or the effect would not hang under the hero's body.
    Object& SwitchEffect = Object::Create("SwitchVisualVFX", Owner.Scalable);
    SwitchEffect.SetActive(false);
    SwitchEffect.AddComponent<ParticleSystem>().bLoop = true;

    auto& Visuals = Owner.GetObject().AddComponent<HeroVisuals>();
    Visuals.HeroComp = &Owner;
    Visuals.SwitchVisualVFX = &SwitchEffect;
    return Visuals;
}

void BuildFloatingLabel(Object& Root) {
    // Switched off in the template, so that a new label does not show before it is used.
    Root.SetActive(false);
    UiKit::Place(Root, {.Size = {160, 60}});
    Text& Number = Root.AddComponent<Text>();
    Number.Color = UiKit::Palette::Gold;
    Root.AddComponent<UIDeltaPowerAnimation>().DeltaPowerText = &Number;
}

HeroUI& AddOverlay(Object& Root) {
    Object& Plate = UiKit::AddRect(Root, "HeroUI", {.Size = {320, 120}});
    Plate.SetActive(false);
    // Starts at the scale for level 1.
    Plate.GetTransform().SetLocalScale(Vec3(HeroUI::GetScaleFor(1)));

    auto& Overlay = Plate.AddComponent<HeroUI>();
    // The power number fills this plate, so resizing the plate resizes the number's area too.
    Overlay.Background = &UiKit::AddImage(Plate, "Background", {{0, -30}, {140, 56}});
    Overlay.PowerText = &UiKit::AddLabel(*Overlay.Background, "PowerText", UiKit::Fill);
    Overlay.NameText = &UiKit::AddLabel(Plate, "NameText", {{0, 30}, {320, 56}});
    // The camera is at negative z, so that way is up from the ground.
    Overlay.Offset = {0, 0.8f, -1.5f};
    Overlay.ScaleMF = -1.2f;
    Overlay.UIDeltaPowerTemplate = Template("UIDeltaPower", BuildFloatingLabel);
    // The first label is made in advance from the template assigned just above. The template is
    // kept as well, so that further labels can be made from it.
    Overlay.UIDeltaPower =
        Object::Instantiate(Overlay.UIDeltaPowerTemplate, &Plate.GetTransform()).GetComponent<UIDeltaPowerAnimation>();
    return Overlay;
}

}  // namespace

Hero& BuildHero(HeroController& Controller) {
    Object& Root = Controller.GetObject();
    // Behaviours update in this order: the controller steers, the movement steps, a bot returns to its agent.
    auto& Movement = Root.AddComponent<CombatMovement2D>();
    Movement.RotationSpeed = 10;
    auto& Built = Root.AddComponent<Hero>();

    Built.Collider2D = &AddColliders(Root);
    Built.HeroAnimator = &AddBody(Root);
    // Sits under the body, so the animator has to exist first; AddVisuals then needs this
    // transform for its effect.
    Built.Scalable = &Object::Create("Scalable", &Built.HeroAnimator->GetTransform()).GetTransform();
    Built.HeroVisuals = &AddVisuals(Built);
    Built.HeroUI = &AddOverlay(Root);
    Built.HeroBoosts = &Root.AddComponent<HeroBoosts>();
    Built.PunchScale = Vec3(0.3f);
    Built.BlinkColor = {0.6f, 0.6f, 0.45f, 1};
    // Read while the hero is being built, so the configuration must be available before any hero
    // is made.
    Built.GrowLevelsProgressConfig = Configs::GetValues().HeroGrowConfig;

    // The controller's links are set here and not by the caller; both point to components on the
    // controller's own object.
    Controller.Hero = &Built;
    Controller.MovementComp = &Movement;
    return Built;
}

}  // namespace Gorvane::Content
