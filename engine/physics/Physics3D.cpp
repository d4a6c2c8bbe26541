/*
 * Casts a ray by carrying it into the local space of each enabled collider and keeping the nearest
 * hit. The list has no spatial index, so a cast costs one test per enabled collider.
 */
#include "engine/physics/Physics3D.h"

#include "engine/core/Service.h"
#include "engine/physics/Collider3D.h"

#include <glm/ext/quaternion_common.hpp>

#include <vector>

namespace Engine {
namespace {

struct ColliderList final : Service {
    std::vector<Collider3D*> Enabled;
};

}  // namespace

std::optional<FRaycastHit3D> Physics3D::Raycast(const Vec3& Origin, const Vec3& Direction) {
    const Vec3 Along = Normalized(Direction);
    std::optional<FRaycastHit3D> Nearest;
    for (Collider3D* Collider : Services::Get<ColliderList>().Enabled) {
        const Transform& Place = Collider->GetTransform();
        const Vec3 Scale = Place.GetScale();
        // A zero scale on one axis would divide by zero below, so such a collider cannot be hit.
        if (Scale.x == 0 || Scale.y == 0 || Scale.z == 0) {
            continue;
        }
        // The local direction is left unnormalised, so local distances are world distances.
        const Vec3 LocalAlong = glm::conjugate(Place.GetRotation()) * Along / Scale;
        // At a scale of 2 along the ray, the local direction has length 0.5, so a face 1 local
        // unit away is reached at 2, its world distance.
        const auto Distance = Collider->Intersect(Place.InverseTransformPoint(Origin) - Collider->Center, LocalAlong);
        if (Distance && (!Nearest || *Distance < Nearest->Distance)) {
            const float Reached = static_cast<float>(*Distance);
            Nearest = {Collider, Origin + Along * Reached, Reached};
        }
    }
    return Nearest;
}

void Physics3D::Add(Collider3D& Collider) {
    Services::Get<ColliderList>().Enabled.push_back(&Collider);
}

void Physics3D::Remove(Collider3D& Collider) {
    std::erase(Services::Get<ColliderList>().Enabled, &Collider);
}

}  // namespace Engine
