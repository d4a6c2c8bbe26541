#pragma once

#include "engine/testing/Harness.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroController.h"
#include "tests/support/SoundLog.h"
#include "tests/support/VectorMatchers.h"

#include <optional>
#include <string>

namespace Gorvane {

// Real heroes in an empty world, with round numbers for tuning:
// levels 0 to 4 begin at power 0, 10, 25, 50 and 100; each adds 0.5 to the size and 0.25 to the speed factor;
// the speed is 4 + 0.5 per speed level, up to 8; SHADE changes form at levels 2 and 3.
// The camera sees a few units around the origin.
class HeroFixture : public testing::Test, public Engine::Harness {
protected:
    static constexpr int PlayerSlot = Hero::PlayerID;
    static constexpr int BotSlot = 1;
    static constexpr Engine::Color FirstBotColor{1, 0, 0, 1};
    static constexpr Engine::Vec3 OffScreen{500, 0, 0};

    HeroFixture();

    // As its template leaves it. The player's slot gets a PlayerController with a joystick.
    static Hero& Build(int Slot, const Engine::Vec3& Position = {});
    // As during the countdown.
    static void Begin(Hero& Built, int Slot, const FUnitData& Data);
    // Free to move, and one frame old.
    Hero& Spawn(int Slot, int Power = 1, const Engine::Vec3& Position = {});
    // The same, wearing its look.
    Hero& SpawnDressed(int Slot, int Power = 1, const Engine::Vec3& Position = {});
    void Dress(Hero& Wearer, std::string LookID = {});

    // A box on the props' layer that never breaks.
    static Engine::Object& PlaceWall(Engine::Vec2 Center, Engine::Vec2 Size, float Degrees = 0);
    static HeroController& ControllerOf(const Hero& Driven) { return *Driven.GetComponent<HeroController>(); }
    static Engine::Vec3 PositionOf(const Engine::Component& Part) { return Part.GetTransform().GetPosition(); }
    int CountSounds(const std::string& Type) const { return m_Sounds->CountType(Type); }

private:
    std::optional<Larkspur::SoundLog> m_Sounds;
};

}  // namespace Gorvane
