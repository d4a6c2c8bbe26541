#pragma once

#include "engine/core/Behaviour.h"

#include <optional>

namespace Engine {

// A solid that Physics3D::Raycast can pick. It follows its object's transform and has no contacts.
class Collider3D : public Behaviour {
public:
    Vec3 Center{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;

    // How many times Direction leads from Origin to the surface; both are in local space, relative to Center.
    virtual std::optional<double> Intersect(const Vec3& Origin, const Vec3& Direction) const = 0;
};

class SphereCollider3D final : public Collider3D {
public:
    float Radius = 0.5f;

private:
    std::optional<double> Intersect(const Vec3& Origin, const Vec3& Direction) const override;
};

class BoxCollider3D final : public Collider3D {
public:
    Vec3 Size{1};

private:
    std::optional<double> Intersect(const Vec3& Origin, const Vec3& Direction) const override;
};

}  // namespace Engine
