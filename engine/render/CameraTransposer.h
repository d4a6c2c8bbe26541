#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Keeps the virtual camera on its object at an offset, in world axes, from that camera's follow target.
class CameraTransposer final : public Component {
public:
    Vec3 FollowOffset{0, 0, -10};
};

}  // namespace Engine
