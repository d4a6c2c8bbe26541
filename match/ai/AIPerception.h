#pragma once

#include "engine/core/Behaviour.h"

#include <map>
#include <vector>

namespace Gorvane {

class AIController;

// What a bot sees: whatever is inside the trigger on this object. Heroes that die and props that break switch
// their colliders off, and so drop out of sight.
class AIPerception final : public Engine::Behaviour {
public:
    // By layer, once for each collider inside.
    std::map<int, std::vector<Engine::Ref<Engine::Transform>>> ObjectsInSight;
    int HeroLayerIndex = 0;
    int BreakableLayerIndex = 0;
    int PowerupLayerIndex = 0;

    // Hides the controller's own hero.
    void BeginPlay(const AIController& Controller);

    // Null when there is none; of equally near ones, the first that came into sight.
    Engine::Transform* GetNearestOnLayer(int Layer) const;
    Engine::Transform* GetNearestHero() const { return GetNearestOnLayer(HeroLayerIndex); }
    Engine::Transform* GetNearestPowerUp() const { return GetNearestOnLayer(PowerupLayerIndex); }
    // Among the props that this much power can break.
    Engine::Transform* GetNearestBreakable(int PowerAvailable) const;

    void AddItemInSight(const Engine::Object& Item);
    void RemoveItemInSight(const Engine::Object& Item);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& Other) override;
    void OnTriggerExit2D(Engine::Collider2D& Other) override;

private:
    template <class TPredicate>
    Engine::Transform* FindNearest(int Layer, TPredicate Counts) const;
};

}  // namespace Gorvane
