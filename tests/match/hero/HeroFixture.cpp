/*
 * Sets up the world the hero tests run in and takes a hero through its stages one by one. The
 * constructor puts configuration, camera, audio, effect pools and looks in place before a hero
 * exists. A hero is then built, begun and released from the countdown; Spawn does all three and
 * SpawnDressed adds the look, while a test that needs an earlier stage calls Build or Begin
 * itself.
 */
#include "tests/match/hero/HeroFixture.h"

#include "content/audio/AudioContent.h"
#include "content/effects/EffectPools.h"
#include "content/heroes/HeroBuilder.h"
#include "content/heroes/HeroLooks.h"
#include "engine/core/Template.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundation/audio/Audio.h"
#include "foundation/progress/ProgressConfigSO.h"
#include "match/GameLayers.h"
#include "match/config/Configs.h"
#include "match/config/HeroesConfigSO.h"
#include "match/config/PowerUpConfigSO.h"
#include "match/hero/HeroVisuals.h"
#include "match/hero/PlayerController.h"

namespace Gorvane {

using namespace Engine;

HeroFixture::HeroFixture() {
    FConfigValues Values;
    Values.HeroGrowConfig = std::make_shared<Larkspur::ProgressConfigSO>(
        Larkspur::ProgressConfigSO{.Levels = {{0}, {10}, {25}, {50}, {100}}});
    Values.LvlUpConfig = std::make_shared<PowerUpConfigSO>(PowerUpConfigSO{
        .ScaleCurve = AnimationCurve::Linear(0, 1, 4, 3), .MoveSpeedCurve = AnimationCurve::Linear(0, 1, 4, 2)});
    Values.HeroesConfig = std::make_shared<HeroesConfigSO>(HeroesConfigSO{{{"SHADE", {0, 2, 3}}}});
    Values.SpeedMinMax = {4, 8};
    Values.SpeedCoeff = 0.5f;
    // The bot in slot 1 plays with ID 2, the index of its colour here.
    Values.HeroUIColors = {Black, Black, FirstBotColor};
    Object::Create("Configs").AddComponent<Configs>(Values);

    Object& Eye = Object::Create("Camera");
    Eye.SetTag(Camera::MainTag);
    Eye.GetTransform().SetPosition({0, 0, -20});
    Eye.AddComponent<Camera>();

    Larkspur::Audio& Sounds = Content::AddAudio(Object::Create("Audio"));
    Sounds.Init();
    m_Sounds.emplace(*Sounds.SFXSource);
    Content::BuildSceneAudio();
    Content::BuildEffectPools();
    Content::RegisterHeroLooks();
    Step();
}

Hero& HeroFixture::Build(int Slot, const Vec3& Position) {
    // The recipe captures its arguments by reference, so it has to be instantiated before Build
    // returns.
    const Template Recipe("Hero", [&](Object& Root) {
        Root.GetTransform().SetPosition(Position);
        if (Slot != PlayerSlot) {
            Content::BuildHero(Root.AddComponent<HeroController>());
            return;
        }
        auto& Controller = Root.AddComponent<PlayerController>();
        Controller.JInput = &Root.AddComponent<Joystick>();
        Content::BuildHero(Controller);
    });
    return *Object::Instantiate(Recipe).GetComponent<Hero>();
}

// Leaves the hero at speed 0 with its overlay hidden until OnHelperOff is called.
void HeroFixture::Begin(Hero& Built, int Slot, const FUnitData& Data) {
    HeroController& Controller = ControllerOf(Built);
    Controller.BeginPlay(Built);
    Built.BeginPlay(Data, Controller, Slot);
    Controller.Revive();
}

Hero& HeroFixture::Spawn(int Slot, int Power, const Vec3& Position) {
    Hero& Built = Build(Slot, Position);
    Begin(Built, Slot, {"SHADE", Power});
    Built.OnHelperOff();
    Step();
    return Built;
}

Hero& HeroFixture::SpawnDressed(int Slot, int Power, const Vec3& Position) {
    Hero& Spawned = Spawn(Slot, Power, Position);
    Dress(Spawned);
    return Spawned;
}

// The routine runs on the hero itself, and frames advance here until it has ended, so the look is
// in place on return. A wait that runs out fails the test without stopping it.
void HeroFixture::Dress(Hero& Wearer, std::string LookID) {
    const RoutineHandle Load = Wearer.StartRoutine(Wearer.HeroVisuals->LoadVisualForHero(std::move(LookID)));
    EXPECT_TRUE(RunUntil([&] { return !Load.IsRunning(); }));
}

Object& HeroFixture::PlaceWall(Vec2 Center, Vec2 Size, float Degrees) {
    Object& Wall = Object::Create("Wall");
    Wall.SetLayer(Layers::NameToLayer(GameLayers::Breakable));
    Wall.GetTransform().SetPosition(Vec3(Center, 0));
    // The collider is a unit box sized by the scale, so Size is the full width and height: centre
    // {3, 0} with size {2, 2} spans 2 to 4 in x.
    Wall.GetTransform().SetLocalScale(Vec3(Size, 1));
    Wall.GetTransform().SetEulerAngles({0, 0, Degrees});
    Wall.AddComponent<BoxCollider2D>();
    return Wall;
}

}  // namespace Gorvane
