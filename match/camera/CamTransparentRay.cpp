#include "match/camera/CamTransparentRay.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "foundation/util/Helpers.h"
#include "match/GameLayers.h"
#include "match/arena/Breakable.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float DistanceTimesFieldOfView = 300;

}  // namespace

void CamTransparentRay::BeginPlay(Transform& HeroT, Transform* /*CamT*/) {
    BreakableMask = Layers::GetMask({GameLayers::Breakable});
    Hero = &HeroT;
    GetObject().SetActive(true);
    Cam = Helpers::Camera();
}

// Flattened, so that the search for the cover comes inline: it runs in every frame.
[[gnu::flatten]] void CamTransparentRay::Update() {
    if (Cam) {
        Distance = DistanceTimesFieldOfView / Cam->GetFieldOfView();
    }
    Gorvane::Breakable* Cover = FindCover();
    if (Cover == Breakable) {
        return;
    }
    if (Breakable) {
        Breakable->SetTransparent(false);
    }
    Breakable = Cover;
    if (Cover) {
        Cover->SetTransparent(true);
    }
}

Breakable* CamTransparentRay::FindCover() {
    const auto Hit = Hero ? Physics2D::Raycast(Hero->GetPosition(), DownVector, Distance, BreakableMask) : std::nullopt;
    if (!Hit) {
        return nullptr;
    }
    if (Breakable && &Hit->Collider->GetObject() == &Breakable->GetObject()) {
        return Breakable;
    }
    Gorvane::Breakable* Prop = FindProp(*Hit->Collider);
    return Prop && Prop->bSetTransparentIfNeeded ? Prop : nullptr;
}

// A solid prop in the way is met frame after frame, so the last lookup is kept.
Breakable* CamTransparentRay::FindProp(Collider2D& Hit) {
    if (m_LastHit != &Hit) {
        m_LastHit = &Hit;
        m_LastProp = Hit.GetComponent<Gorvane::Breakable>();
    }
    return m_LastProp;
}

}  // namespace Gorvane
