#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Gorvane {

class Hero;
class LifeTimer;
class Rattling;

// A prop of the arena. It drains while a hero touches it, then pays its hit points as power and flies apart.
class Breakable : public Engine::Behaviour {
public:
    // The prop's own collider when not set.
    Engine::Ref<Engine::Collider2D> Collider2D;
    Engine::Ref<Gorvane::LifeTimer> LifeTimer;
    // The model, under the prop. It carries one Piece itself, or else its direct children carry one each.
    Engine::Ref<Engine::Object> Pieces;
    // May be null.
    Engine::Ref<Rattling> RattlingVFX;
    // The pool tag of the effect played at the break; empty for none.
    std::string SpawnDestroy;
    // The hero whose contact began last: the one that is paid.
    Engine::Ref<Hero> HeroRef;
    Engine::Vec3 InitialScale{1};
    // The unit direction of the last contact step, or zero.
    Engine::Vec2 RelativeVelocity{0};
    // The break animation has ended and the prop is inactive.
    Engine::Event<Breakable&> OnBreakCompleteEvent;
    std::vector<Engine::Ref<Engine::MeshRenderer>> MRenderers;
    bool bTransparent = false;
    Engine::MaterialPtr TransparentMaterial;
    Engine::MaterialPtr NormalMaterial;
    // Whether the camera may make the prop see-through.
    bool bSetTransparentIfNeeded = false;

    virtual void BeginPlay();
    virtual void StartBreaking(const Hero& Attacker, Engine::Vec2 Direction, bool bIsPlayer);
    void StopBreaking();
    virtual void OnBreakEvent(int InitialHP);
    virtual void HandleRevive();

    // Whether a bot of this power should attack the prop.
    bool CanBeBroken(int PowerAvailable) const;
    void SetTransparent(bool bSeeThrough);
    // The first renderer's material, or null.
    Engine::MaterialPtr GetAMaterial() const;

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Engine::Collision2D& Collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& Collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& Collision) override;

    // On screen, or close enough to come into view during an animation.
    bool IsNearScreen() const;
    // Gives the hit points to HeroRef, if any, and forgets that hero.
    void PayHero(int InitialHP);

private:
    // The hero on the other side of the contact, or null.
    Hero* FindAttacker(const Engine::Collision2D& Collision) const;
    void BreakIntoPieces();
    void OnBreakComplete();
};

}  // namespace Gorvane
