/*
 * Keeps, for each physics layer, the transforms whose colliders are inside the trigger, and picks
 * the nearest of them on request. The trigger callbacks add and remove entries; a query measures
 * squared distances from this object at the moment it is asked, so no result is stored. Awake
 * looks up the layer indices that the hero, power-up and breakable queries rely on, and so has to
 * run before them.
 */
#include "match/ai/AIPerception.h"

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/GameLayers.h"
#include "match/ai/AIController.h"
#include "match/arena/Breakable.h"
#include "match/hero/Hero.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

namespace {

// The square of 10,000 units; anything that far away or farther is never returned.
constexpr float MaxSightDistanceSqr = 1e8f;

}  // namespace

template <class TPredicate>
Transform* AIPerception::FindNearest(int Layer, TPredicate Counts) const {
    const auto Seen = ObjectsInSight.find(Layer);
    if (Seen == ObjectsInSight.end()) {
        return nullptr;
    }
    Transform* Nearest = nullptr;
    float NearestDistanceSqr = MaxSightDistanceSqr;
    for (Transform* Item : Seen->second) {
        // Null entries are passed over here but stay in the list.
        if (!Item) {
            continue;
        }
        const float DistanceSqr = SqrLength(Item->GetPosition() - GetTransform().GetPosition());
        // The distance is tested first, so the predicate, which looks up a component for
        // breakables, runs only for an item that would win.
        if (DistanceSqr < NearestDistanceSqr && Counts(*Item)) {
            Nearest = Item;
            NearestDistanceSqr = DistanceSqr;
        }
    }
    return Nearest;
}

void AIPerception::BeginPlay(const AIController& Controller) {
    // Hero must be set on the controller by now, since it is dereferenced here.
    Physics2D::IgnoreCollision(*Controller.Hero->Collider2D, *GetComponent<Collider2D>());
}

Transform* AIPerception::GetNearestOnLayer(int Layer) const {
    return FindNearest(Layer, [](const Transform&) { return true; });
}

Transform* AIPerception::GetNearestBreakable(int PowerAvailable) const {
    return FindNearest(BreakableLayerIndex, [PowerAvailable](const Transform& Item) {
        const Breakable* Prop = Item.GetComponent<Breakable>();
        return Prop && Prop->CanBeBroken(PowerAvailable);
    });
}

void AIPerception::AddItemInSight(const Object& Item) {
    ObjectsInSight[Item.GetLayer()].emplace_back(&Item.GetTransform());
}

void AIPerception::RemoveItemInSight(const Object& Item) {
    const auto Seen = ObjectsInSight.find(Item.GetLayer());
    if (Seen == ObjectsInSight.end()) {
        Log::Error("Something went wrong here! Object in sight! ", &GetObject());
        return;
    }
    auto& Items = Seen->second;
    // Takes out one entry per exit: an object with two colliders inside is listed twice and stays
    // in sight until both have left.
    if (const auto Entry = std::ranges::find(Items, &Item.GetTransform(), &Ref<Transform>::Get); Entry != Items.end()) {
        Items.erase(Entry);
    }
}

void AIPerception::Awake() {
    HeroLayerIndex = Layers::NameToLayer(GameLayers::Hero);
    BreakableLayerIndex = Layers::NameToLayer(GameLayers::Breakable);
    PowerupLayerIndex = Layers::NameToLayer(GameLayers::Powerup);
}

void AIPerception::OnTriggerEnter2D(Collider2D& Other) {
    AddItemInSight(Other.GetObject());
}

void AIPerception::OnTriggerExit2D(Collider2D& Other) {
    RemoveItemInSight(Other.GetObject());
}

}  // namespace Gorvane
