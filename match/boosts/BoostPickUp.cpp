#include "match/boosts/BoostPickUp.h"

#include "engine/nav/NavGraph.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "match/arena/Environment.h"
#include "match/boosts/HeroBoosts.h"
#include "match/hero/Hero.h"

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float GrowSeconds = 0.5f;
// In durations of the boost.
constexpr float RespawnDelay = 2;

}  // namespace

void BoostPickUp::Scatter() {
    GetTransform().SetPosition(NavGraph::GetNearestNode(Environment::GetRandomPos()));
}

void BoostPickUp::OnTriggerEnter2D(Collider2D& Other) {
    const Hero* Taker = Other.GetComponent<Hero>();
    // At scale zero it has been taken already, perhaps by another hero in this very step.
    if (!Taker || IsNearlyZero(GetTransform().GetLocalScale())) {
        return;
    }
    GetObject().SetActive(false);
    Taker->HeroBoosts->AddBoost(BData);
    Respawn();
}

void BoostPickUp::Respawn() {
    Transform& Placement = GetTransform();
    // One taken while it was growing would otherwise go on growing.
    Tweens::Kill(&Placement);
    Scatter();
    Placement.SetLocalScale(Vec3(0));
    GetObject().SetActive(true);
    Tweens::Scale(Placement, 1, GrowSeconds)
        .SetEase(EEase::OutBack)
        .SetDelay(RespawnDelay * BData.TimeLeft)
        .SetClock(EClock::Unscaled);
}

}  // namespace Gorvane
