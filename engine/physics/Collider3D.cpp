/*
 * Registers solids with Physics3D while they are enabled, and intersects local rays with spheres
 * and boxes.
 */
#include "engine/physics/Collider3D.h"

#include "engine/physics/Physics3D.h"
#include "engine/physics/RayIntersection.h"

namespace Engine {

void Collider3D::OnEnable() {
    Physics3D::Add(*this);
}

void Collider3D::OnDisable() {
    Physics3D::Remove(*this);
}

std::optional<double> SphereCollider3D::Intersect(const Vec3& Origin, const Vec3& Direction) const {
    return IntersectBall<3>(Origin, Direction, Radius);
}

std::optional<double> BoxCollider3D::Intersect(const Vec3& Origin, const Vec3& Direction) const {
    // Takes half extents: a Size of 1 reaches from -0.5 to 0.5 on each axis.
    const std::optional<FBoxEntry> Entry = IntersectBox<3>(Origin, Direction, Size * 0.5f);
    return Entry ? std::optional(Entry->Distance) : std::nullopt;
}

}  // namespace Engine
