/*
 * Turns pointer movement into a rotation about one axis. A press records where it began, and
 * Update then either follows the pointer or lets the last turn decay, before Turn applies
 * DeltaPos.x to the model. Movement counts as a tap until it passes the drag threshold, and
 * OnPointerUp relies on that to tell the two apart.
 */
#include "ui/framework/DragRotateTag.h"

#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <limits>

using namespace Engine;

namespace Larkspur {
namespace {

// The pointer is followed this far in front of the camera.
constexpr float PointerDepth = 10;
constexpr float SpeedDivisor = 3;
// What is left of a coasting turn after each frame.
constexpr float Inertia = 0.9f;
// Multiplying by the inertia never quite reaches zero.
constexpr float SmallestTurn = 8 * std::numeric_limits<float>::denorm_min();
// Drags further apart than this many seconds do not add up to a fast rotation.
constexpr float FastRotationWindow = 2;

}  // namespace

void DragRotateTag::SetHeroVisual(Object* GO) {
    HeroVisual = GO;
    if (!Cam) {
        Cam = Camera::Main();
    }
}

void DragRotateTag::Awake() {
    Cam = Camera::Main();
}

void DragRotateTag::Update() {
    if (bPointerDown) {
        FollowPointer();
    } else {
        bMoved = false;
        // The decay is per frame: a last turn of 1 degree goes on with 0.9, then 0.81, about 9
        // degrees in all.
        DeltaPos.x *= Inertia;
    }
    Turn();
}

void DragRotateTag::OnPointerDown(const FPointerEvent& Pointer) {
    bRaycastHit = bUseCanvasRaycater || IsOverModel(Pointer.Position);
    // A press that misses the model does not cancel one that is still held on it.
    bPointerDown |= bRaycastHit;
    DeltaPos = Vec3(0);
    // Zero marks that there is no previous position yet, so the first FollowPointer after a press
    // just records one and no jump results.
    PrevMousePos = Vec3(0);
    ClickPos = ToWorld(Pointer.Position);
}

void DragRotateTag::OnPointerUp(const FPointerEvent&) {
    // Update clears bMoved only while the pointer is up, so here it still describes the press that
    // is ending.
    if (!bMoved && bPointerDown && OnPointerUpEvent) {
        OnPointerUpEvent();
    }
    bPointerDown = false;
}

bool DragRotateTag::IsOverModel(Vec2 ScreenPoint) const {
    const Camera* Main = Camera::Main();
    if (!Main) {
        return false;
    }
    const FRay Ray = Main->ScreenPointToRay(ScreenPoint);
    const std::optional<FRaycastHit3D> Hit = Physics3D::Raycast(Ray.Origin, Ray.Direction);
    return Hit && &Hit->Collider->GetObject() == HeroVisual;
}

Vec3 DragRotateTag::ToWorld(Vec2 ScreenPoint) const {
    return Cam ? Vec3(Vec2(Cam->ScreenToWorldPoint(Vec3(ScreenPoint, PointerDepth))), 0) : Vec3(0);
}

void DragRotateTag::FollowPointer() {
    const Vec3 Current = ToWorld(EventSystem::Get().GetPointerPosition());
    const Vec3 Previous = std::exchange(PrevMousePos, Current);
    if (IsNearlyZero(Previous)) {
        return;
    }
    // With a speed of 10, moving 0.3 world units to the right gives -0.3 * 10 / 3, a turn of -1
    // degree.
    DeltaPos = (Previous - Current) * RotationSpeed / SpeedDivisor;
    if (bMoved) {
        return;
    }
    const float MoveDist = SqrLength(ClickPos - Current);
    CountTowardsFastRotation(MoveDist);
    bMoved = CheckDragTreshold(MoveDist);
    if (bMoved) {
        LastRotationTime = static_cast<float>(Time::TimeSinceLevelLoad());
    } else {
        // Below the threshold the turn is discarded, so a slightly shaky tap leaves the model
        // still.
        DeltaPos = Vec3(0);
    }
}

void DragRotateTag::CountTowardsFastRotation(float MoveDist) {
    if (Time::TimeSinceLevelLoad() - LastRotationTime > FastRotationWindow) {
        CummulativeDeltaPosX = 0;
        return;
    }
    CummulativeDeltaPosX += MoveDist;
    if (CummulativeDeltaPosX >= FastRotationThreshold) {
        EventOnFastRotation.Raise();
        CummulativeDeltaPosX = 0;
    }
}

void DragRotateTag::Turn() {
    // bRaycastHit outlasts the release, unlike bPointerDown, which lets the model coast.
    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) >= SmallestTurn) {
        HeroVisual->GetTransform().RotateLocal(DeltaPos.x * RotationAxis);
    } else {
        DeltaPos = Vec3(0);
    }
}

}  // namespace Larkspur
