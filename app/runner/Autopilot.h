#pragma once

#include "app/runner/PropField.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Gorvane {
class GameMode;
class Hero;
}  // namespace Gorvane

namespace Gorvane::App {

// The player's thumb on the joystick for one match: it runs from stronger heroes, chases weaker ones that are
// close, and otherwise heads for the prop that pays best for the time it takes.
class Autopilot {
public:
    explicit Autopilot(GameMode& Match);

    void Steer();

private:
    std::optional<Engine::Vec2> FindEscape(const Hero& Player) const;
    std::optional<Engine::Vec2> FindPrey(const Hero& Player) const;
    std::optional<Engine::Vec2> FindProp(const Hero& Player);

    Engine::Ref<GameMode> m_Match;
    PropField m_Props;
};

}  // namespace Gorvane::App
