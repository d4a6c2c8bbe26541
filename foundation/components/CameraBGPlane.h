#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Larkspur {

// Fills the view of the camera on its object with a plane just inside the far clip distance.
class CameraBGPlane final : public Engine::Behaviour {
public:
    // Every call adds one more plane.
    void InitBackground() { CreatePlane(); }

    Engine::MaterialPtr BGPlaneMat;
    bool bOrtho = false;
    // 0 or below leaves the plane unscaled.
    float Scale = 0;

protected:
    void Awake() override { CreatePlane(); }

private:
    void CreatePlane();
};

}  // namespace Larkspur
