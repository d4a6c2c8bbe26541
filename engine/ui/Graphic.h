#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Something drawn in its object's RectTransform.
class Graphic : public Component {
public:
    Engine::Color Color = White;
    // A disabled graphic is neither drawn nor touched.
    bool bEnabled = true;
    // Whether it stops touches, however transparent it is.
    bool bRaycastTarget;

protected:
    explicit Graphic(bool bStopsTouches) : bRaycastTarget(bStopsTouches) {}
};

}  // namespace Engine
