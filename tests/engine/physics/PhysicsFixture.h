/*
 * Puts colliders of a chosen type, pose and layer into the world for the physics tests, each on an
 * object of its own. Tests take the reference from Place and later shift that collider with
 * MoveTo.
 */
#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

namespace Engine {

// Where a test collider stands.
struct FPose {
    Vec2 Position{0};
    Vec2 Scale{1};
    float Degrees = 0;
};

struct PhysicsFixture : testing::Test, Harness {
    template <class TCollider>
    static TCollider& Place(const FPose& Pose, std::string_view Layer = "Default") {
        // The layer's name doubles as the object's name, so objects on one layer share it.
        Object& Owner = Object::Create(std::string(Layer));
        Owner.SetLayer(Layers::NameToLayer(Layer));
        Owner.GetTransform().SetPosition(Vec3(Pose.Position, 0));
        Owner.GetTransform().SetLocalScale(Vec3(Pose.Scale, 1));
        Owner.GetTransform().SetEulerAngles({0, 0, Pose.Degrees});
        return Owner.AddComponent<TCollider>();
    }

    static void MoveTo(const Component& Moved, Vec2 Position) { Moved.GetTransform().SetPosition(Vec3(Position, 0)); }
};

}  // namespace Engine
