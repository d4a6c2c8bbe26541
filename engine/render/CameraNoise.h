#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Shakes the picture of the virtual camera on its object across the view, without moving that object.
class CameraNoise final : public Component {
public:
    // 0 holds the picture still.
    float AmplitudeGain = 0;
    // The largest displacement along each view axis at a gain of 1, in world units.
    float Amplitude = 0.2f;

    // Along the view's right and up axes. It depends on game time alone, so a pause freezes it. Inline, as the
    // picture is still on most frames.
    Vec2 GetDisplacement() const { return AmplitudeGain == 0 ? Vec2(0) : GetShake(); }

private:
    Vec2 GetShake() const;
};

}  // namespace Engine
