#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
}

namespace Larkspur {

// Deactivates its object at the start unless the camera on it is the main camera.
class CameraToggle final : public Engine::Behaviour {
protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Camera> CamComp;
};

}  // namespace Larkspur
