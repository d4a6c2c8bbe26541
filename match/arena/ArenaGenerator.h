#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Gorvane {

// Lays a staggered grid of one-hit props over the floor of the Arena level, and colours that floor.
class ArenaGenerator final : public Engine::Component {
public:
    // Width and depth, in world units.
    glm::ivec2 Size{0};
    // Taken in pairs.
    std::vector<Engine::Color> Colors;
    // The floor; its model is 10 units wide at scale 1.
    Engine::Ref<Engine::Transform> Plane;
    Engine::Template BreakablePrefab;
    float Step = 5;
    // The placement cursor.
    Engine::Vec2 CurrentPos{0};

    // The props go under the match controller's BreakablesParent, around its origin.
    void Generate();

private:
    void DressFloor() const;
    void PlaceProp(Engine::Transform* Parent) const;
};

}  // namespace Gorvane
