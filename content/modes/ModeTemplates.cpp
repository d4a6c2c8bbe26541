/*
 * Registers the templates of the configuration and of the three match modes. The modes are built
 * alike by BuildMode and differ only in their component class and type. Each gets its own parents
 * for spawned objects, a player hero, cameras and combat UI, all as children of the mode's object.
 */
#include "content/modes/ModeTemplates.h"

#include "content/cameras/Cameras.h"
#include "content/craft/CraftContent.h"
#include "content/heroes/HeroBuilder.h"
#include "content/ui/CombatUI.h"
#include "engine/assets/AssetLoader.h"
#include "engine/input/Joystick.h"
#include "match/arena/Environment.h"
#include "match/boosts/BoostsFactory.h"
#include "match/config/Configs.h"
#include "match/hero/PlayerController.h"
#include "match/instance/GameModeSelector.h"
#include "match/modes/GMArcade.h"
#include "match/modes/GMArena.h"
#include "match/modes/GMDestroy.h"
#include "meta/craft/CraftMachine.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

void BuildMode(GameMode& Mode, EGameMode Type) {
    const auto AddChild = [&](const char* Name) -> Object& { return Object::Create(Name, &Mode.GetTransform()); };

    Mode.GMType = Type;
    Mode.HeroesParent = &AddChild("Heroes").GetTransform();
    Mode.AIParent = &AddChild("Agents").GetTransform();
    // A generated grid of props is laid around this parent.
    Mode.BreakablesParent = &AddChild("Breakables").GetTransform();
    // The midpoint of the two corners, so that a grid centred on this parent covers the area
    // evenly.
    Mode.BreakablesParent->SetPosition(Vec3((Environment::AreaMin + Environment::AreaMax) / 2.f, 0));
    Mode.BoostsFactory = &AddChild("Boosts").AddComponent<BoostsFactory>();
    Mode.craftMachine = &AddCraftMachine(AddChild("CraftMachine"));

    auto& Player = AddChild("Player").AddComponent<PlayerController>();
    BuildHero(Player);
    Mode.PlayerController = &Player;
    // The cameras follow the player, so the player's object comes first.
    BuildCameraRig(Mode, Player.GetTransform());

    // Mode.CamFOV is set by BuildCameraRig; calling this earlier would dereference a pointer that
    // is not yet set.
    Mode.CombatUI = &BuildCombatUI(Mode.GetTransform(), *Mode.CamFOV);
    // The joystick is part of the combat UI and is linked only now. Inactive objects are searched
    // too, so it is found even while the UI is hidden.
    Player.JInput = Mode.CombatUI->GetComponentInChildren<Joystick>(EInactive::Include);
}

template <class TMode>
void RegisterMode(EGameMode Type) {
    // Type is captured by value, since the builder runs after this function has returned.
    AssetLoader::RegisterTemplate(GameModeSelector::GetAddress(Type),
                                  [Type](Object& Root) { BuildMode(Root.AddComponent<TMode>(), Type); });
}

}  // namespace

void AddConfigs(Object& Owner) {
    Owner.AddComponent<Configs>(Configs::ReadAuthored());
}

void RegisterModeTemplates() {
    AssetLoader::RegisterTemplate(Configs::Address, AddConfigs);
    RegisterMode<GMDestroy>(EGameMode::DESTROY);
    RegisterMode<GMArcade>(EGameMode::ARCADE);
    RegisterMode<GMArena>(EGameMode::ARENA);
}

}  // namespace Gorvane::Content
