/*
 * Passes each call on to the one PhysicsWorld of the run, which holds the colliders, the filters
 * and the contacts. Nothing is kept here. OverlapCircle builds the shape that the world's general
 * overlap query takes, and RaycastAlong relies on the inline Raycast in the header to have refused
 * a zero direction and normalised the rest.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

std::optional<FRaycastHit2D> Physics2D::RaycastAlong(Vec2 Origin, Vec2 Direction, float Distance, LayerMask Mask) {
    return PhysicsWorld::Get().Raycast(Origin, Direction, Distance, Mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 Center, float Radius, LayerMask Mask) {
    return PhysicsWorld::Get().Overlap(FShape2D::Circle(Center, Radius), Mask);
}

std::vector<Collider2D*> Physics2D::GetContacts(const Collider2D& Collider) {
    return PhysicsWorld::Get().GetContacts(Collider);
}

void Physics2D::IgnoreCollision(Collider2D& A, Collider2D& B, bool bIgnore) {
    PhysicsWorld::Get().IgnoreCollision(A, B, bIgnore);
}

void Physics2D::IgnoreLayerCollision(int LayerA, int LayerB, bool bIgnore) {
    PhysicsWorld::Get().IgnoreLayerCollision(LayerA, LayerB, bIgnore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& A, const Collider2D& B) {
    return PhysicsWorld::Get().GetIgnoreCollision(A, B);
}

bool Physics2D::GetIgnoreLayerCollision(int LayerA, int LayerB) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(LayerA, LayerB);
}

}  // namespace Engine
