#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Makes the colliders on and under its object one body. Two colliders have contacts only when at least one of them
// belongs to a body, and never within one body. Scenery needs none, even when it moves. Nothing is ever pushed.
class Rigidbody2D final : public Component {};

}  // namespace Engine
