#pragma once

#include "tests/support/GameFixture.h"
#include "tests/support/SoundLog.h"

#include <optional>
#include <string>

namespace Gorvane {

// A running match with no props, bots or pick-ups but those that the test places. The player stands still.
class EmptyFieldFixture : public GameFixture {
public:
    // Beyond the screen and any margin around it, measured from the player.
    static constexpr Engine::Vec2 OutOfSight{200, 0};

    void StartOnEmptyField(EGameMode Mode = EGameMode::ARCADE);
    // A hero that is not the player and never moves by itself.
    static Hero& AddRival(Engine::Vec2 Position, int Power = 1);
    static Engine::Vec2 PositionOf(const Engine::Component& Placed);
    static void Put(const Engine::Component& Placed, Engine::Vec2 Position);

    // How often a sound of that type has played since the start.
    int CountSounds(const std::string& Type) const { return m_Sounds->CountType(Type); }
    // The copies of a pooled effect that are out.
    static int CountEffects(std::string_view Tag);

private:
    std::optional<Larkspur::SoundLog> m_Sounds;
};

}  // namespace Gorvane
