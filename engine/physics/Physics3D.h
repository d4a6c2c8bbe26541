#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Collider3D;

struct FRaycastHit3D {
    Collider3D* Collider = nullptr;
    Vec3 Point{0};
    float Distance = 0;
};

// Picking with a ray among the few enabled 3D colliders.
class Physics3D {
public:
    // The nearest hit at any distance. Direction may have any length. A collider that holds Origin is not hit.
    static std::optional<FRaycastHit3D> Raycast(const Vec3& Origin, const Vec3& Direction);

private:
    friend class Collider3D;

    static void Add(Collider3D& Collider);
    static void Remove(Collider3D& Collider);
};

}  // namespace Engine
