#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"

#include <optional>
#include <vector>

namespace Engine {

class Collider2D;

struct FRaycastHit2D {
    Collider2D* Collider = nullptr;
    Vec2 Point{0};
    Vec2 Normal{0};
    float Distance = 0;
};

// Queries and contact filters of the 2D world. Queries see triggers too, and every collider where it is right now.
//
// Contacts are found in each fixed step: enter in the first, stay in every later one, exit when the two part.
// Both sides hear an event before anything else is reported, whatever the first handler does to the colliders.
// Disabling, deactivating or destroying a collider ends its contacts, with their exits, at once.
class Physics2D {
public:
    // The nearest hit. Direction may have any length; zero hits nothing. A collider that holds Origin is not hit.
    // Inline, so that a caller hands the unit direction straight on to the world's cast.
    static std::optional<FRaycastHit2D> Raycast(Vec2 Origin, Vec2 Direction, float Distance,
                                                LayerMask Mask = Layers::All) {
        if (IsNearlyZero(Direction)) {
            return std::nullopt;
        }
        return RaycastAlong(Origin, glm::normalize(Direction), Distance, Mask);
    }
    static std::vector<Collider2D*> OverlapCircle(Vec2 Center, float Radius, LayerMask Mask = Layers::All);
    // The colliders in contact with this one as of the last step; switching either side off ends a contact at once.
    static std::vector<Collider2D*> GetContacts(const Collider2D& Collider);

    // Covers contacts and triggers, and lasts as long as the two colliders, enabled or not.
    static void IgnoreCollision(Collider2D& A, Collider2D& B, bool bIgnore = true);
    // Every pair of layers collides until it is ignored; lasts for the run.
    static void IgnoreLayerCollision(int LayerA, int LayerB, bool bIgnore = true);
    static bool GetIgnoreCollision(const Collider2D& A, const Collider2D& B);
    static bool GetIgnoreLayerCollision(int LayerA, int LayerB);

private:
    // Direction has length 1.
    static std::optional<FRaycastHit2D> RaycastAlong(Vec2 Origin, Vec2 Direction, float Distance, LayerMask Mask);
};

}  // namespace Engine
