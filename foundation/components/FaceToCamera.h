#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
}

namespace Larkspur {

// Keeps its object turned as the main camera is.
class FaceToCamera final : public Engine::Behaviour {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Camera> FaceToMe;
};

}  // namespace Larkspur
