#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Gorvane {

class Hero;

// What a bot's rules and states tell each other.
struct AIBlackBoard {
    // The hero that the last decision was about.
    Engine::Ref<Hero> NearestEnemy;
    // Where a bot that moves, eats or flees is heading.
    Engine::Vec3 TargetPos{0};
    // Seconds until the running state is done; it counts down only while positive.
    double CurrentStatelifetime = 0;
    // The prop chosen to be eaten.
    Engine::Ref<Engine::Transform> TargetObj;
    // A fixed wandering offset; zero draws a new one each time.
    Engine::Vec2 PreferedDirection{0};
    // The chance, from 0 to 1, of attacking a weaker hero in sight.
    float AttackDesirePercent = 0;
    // The squared distance from the player beyond which the bot turns back.
    float RaduisToBeAroundHero = 1800;
};

}  // namespace Gorvane
