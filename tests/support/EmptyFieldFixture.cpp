/*
 * Brings the game to a running match without props, bots or pick-ups, then lets a test place
 * heroes and count effects and sounds. StartOnEmptyField must come first, as the other helpers
 * work on the match it leaves behind.
 */
#include "tests/support/EmptyFieldFixture.h"

#include "content/heroes/HeroBuilder.h"
#include "foundation/audio/Audio.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;
using namespace Larkspur;

void EmptyFieldFixture::StartOnEmptyField(EGameMode Mode) {
    Boot(Mode);
    Tap("PlayButton");
    // Before anything in the arena can reach the player.
    Match().BreakablesParent->GetObject().SetActive(false);
    // Keeps the player away from the centre during the countdown, since the field is cleared only
    // after it.
    Put(Player(), Vec2(0, 100));
    WaitForCountdown();
    ClearTheField();
    Put(Player(), Vec2(0));
    // For the camera to follow.
    Advance(2, 0.1);
    // Created last, so that sounds of the start don't count. CountSounds reads it unchecked and
    // therefore needs this call first.
    m_Sounds.emplace(*Audio::I->SFXSource);
}

Hero& EmptyFieldFixture::AddRival(Vec2 Position, int Power) {
    const auto Build = [](Object& Root) { Content::BuildHero(Root.AddComponent<PlayerController>()); };
    // Instantiated without a parent, so the rival isn't under the objects that ClearTheField has
    // switched off.
    auto& Controller = *Object::Instantiate({"Rival", Build}).GetComponent<PlayerController>();
    Hero& Rival = *Controller.Hero;
    Rival.BeginPlay({"SHADE", Power, 1, 1}, Controller, 1);
    Put(Rival, Position);
    return Rival;
}

Vec2 EmptyFieldFixture::PositionOf(const Component& Placed) {
    return Placed.GetTransform().GetPosition();
}

void EmptyFieldFixture::Put(const Component& Placed, Vec2 Position) {
    Placed.GetTransform().SetPosition({Position, 0});
}

int EmptyFieldFixture::CountEffects(std::string_view Tag) {
    const auto CountUnder = [&](const Component& Root) {
        return std::ranges::count(Root.GetComponentsInChildren<PoolObject>(), Tag, &PoolObject::PoolTag);
    };
    // A copy may hang under the pool or under the match, so both are searched; one with another
    // parent isn't counted.
    return CountUnder(*TheObjectPool::GetTransform()) + CountUnder(Match());
}

}  // namespace Gorvane
