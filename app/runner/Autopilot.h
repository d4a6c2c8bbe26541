#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Gorvane {
class GameMode;
class Hero;
class LifeTimer;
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
    std::optional<Engine::Vec2> FindProp(const Hero& Player) const;

    // What the weighing reads of a prop, reached in one step each. All of it lies on one object, whose
    // liveness covers the three.
    struct FProp {
        const Engine::Collider2D* Collider;
        const LifeTimer* Life;
        const Engine::Transform* Place;
        Engine::Liveness Whole;
    };

    Engine::Ref<GameMode> m_Match;
    std::vector<FProp> m_Props;
};

}  // namespace Gorvane::App
