#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Shows, and lets be touched, only what lies under its object inside its rectangle: a window onto moving content.
class RectMask final : public Component {};

}  // namespace Engine
