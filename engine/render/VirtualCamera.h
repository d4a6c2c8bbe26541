#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class Camera;
class CameraNoise;
class CameraTransposer;

// A shot that the main camera takes over at the end of every frame in which this is the enabled virtual camera of
// the highest priority (of equals, the one enabled last). It moves by the CameraTransposer and the CameraNoise that
// its object holds when it is enabled.
class VirtualCamera final : public Behaviour {
public:
    int Priority = 10;
    float FieldOfView = 60;
    // What the transposer keeps its offset from; without a target the shot stays where it is.
    Ref<Transform> Follow;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    void ShowOn(Camera& Output);

    Ref<CameraTransposer> m_Transposer;
    Ref<CameraNoise> m_Noise;
};

}  // namespace Engine
