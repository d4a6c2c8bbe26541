#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string_view>

namespace Larkspur {

// Operations on any object that go through its pool when it is a pooled copy.
class PoolExtensionMethods {
public:
    static void PoolDestroy(Engine::Object* GO);
    static Engine::Object* PoolInstantiate(std::string_view PoolTag, const Engine::Vec3& Position,
                                           const Engine::Quat& Rotation);
    static void PoolSetActive(Engine::Object* GO, bool bActive);
    // Releases an object that was made by address, and destroys it; takes null.
    static void ADestroy(Engine::Object* GO);
};

}  // namespace Larkspur
