#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Gorvane {
class Breakable;
}

namespace Gorvane::Content {

enum class EProp {
    // Swallowed.
    Melon,
    Bush,
    // Thrown aside.
    Cone,
    Crate,
    Barrel,
    Bench,
    Car,
    // Collapsing.
    Tree,
    Kiosk,
    House,
    Tower,
};

// A prop of that kind, with a unit box collider scaled to its footprint.
Engine::Template PropTemplate(EProp Kind);
// Position is local; Degrees turns the prop about z.
Breakable& PlaceProp(EProp Kind, Engine::Vec2 Position, float Degrees = 0, Engine::Transform* Parent = nullptr);
// A prop that drives round a circuit of world points, one lap in LapSeconds. It keeps its heading.
Breakable& PlaceMovingProp(EProp Kind, std::vector<Engine::Vec3> Circuit, float LapSeconds,
                           Engine::Transform* Parent = nullptr);

}  // namespace Gorvane::Content
