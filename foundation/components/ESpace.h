#pragma once

#include "engine/core/Transform.h"

namespace Larkspur {

// The axes that a rotation turns about.
enum class ESpace { World, Self };

inline void RotateIn(ESpace Space, Engine::Transform& Target, const Engine::Vec3& Degrees) {
    Space == ESpace::World ? Target.RotateWorld(Degrees) : Target.RotateLocal(Degrees);
}

}  // namespace Larkspur
