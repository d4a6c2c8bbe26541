#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Fades and locks its object and everything under it as one.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    // When false the controls still stop touches but do not react to them.
    bool bInteractable = true;
    // When false touches pass through to whatever lies behind.
    bool bBlocksRaycasts = true;
};

}  // namespace Engine
