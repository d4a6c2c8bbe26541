#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"

namespace Engine {

// Pixels along each edge of the screen.
struct FInsets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

// Fits its rectangle, whose parent covers the screen, to the part of the screen clear of notches and system bars.
class SafeArea final : public Behaviour {
public:
    // What the device covers; the host may set it.
    static inline RunStatic<FInsets> DeviceInsets;

protected:
    void Awake() override;
};

}  // namespace Engine
