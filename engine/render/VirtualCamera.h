#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A shot that the camera takes over while this is the enabled virtual camera of the highest priority
// (of equals, the one enabled last). A CameraTransposer and a CameraNoise on the same object move it.
class VirtualCamera final : public Behaviour {
public:
    int Priority = 10;
    float FieldOfView = 60;
    // What the transposer keeps its offset from; without a target the shot stays where it is.
    Ref<Transform> Follow;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps the virtual camera on its object at an offset, in world axes, from that camera's follow target.
class CameraTransposer final : public Component {
public:
    Vec3 FollowOffset{0, 0, -10};
};

// Shakes the picture of the virtual camera on its object across the view, without moving that object.
class CameraNoise final : public Component {
public:
    // The largest displacement along each view axis, in world units; 0 holds the picture still.
    float AmplitudeGain = 0;
    float FrequencyGain = 1;
};

// Makes the camera on its object show the leading virtual camera, at the end of every frame.
class CameraBrain final : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
