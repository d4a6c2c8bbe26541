#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Layers.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Gorvane {

class Breakable;

// Keeps the hero in view: the nearest prop below it on screen turns see-through, if that prop allows it.
class CamTransparentRay final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> Hero;
    // The length of the ray; it shrinks as the field of view widens.
    float Distance = 15;
    Engine::Vec3 DownVector{0, -1, 0};
    Engine::LayerMask BreakableMask = 0;
    // The prop that is see-through now, or null.
    Engine::Ref<Gorvane::Breakable> Breakable;
    Engine::Ref<Engine::Camera> Cam;

    // Activates this object. The ray needs only the hero; CamT may be null.
    void BeginPlay(Engine::Transform& HeroT, Engine::Transform* CamT);

protected:
    void Update() override;

private:
    Gorvane::Breakable* FindCover();
    // The prop on the object of a collider that the ray hit.
    Gorvane::Breakable* FindProp(Engine::Collider2D& Hit);

    Engine::Ref<Engine::Collider2D> m_LastHit;
    Engine::Ref<Gorvane::Breakable> m_LastProp;
};

}  // namespace Gorvane
