#include "match/hero/CombatMovement2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/GameLayers.h"
#include "match/hero/AIAgent.h"
#include "match/hero/Hero.h"

#include <algorithm>

#include <cmath>
#include <optional>

namespace Gorvane {

using namespace Engine;

namespace {

// A step looks this many of its own lengths ahead.
constexpr float ProbeLengths = 2;
constexpr float SlideSpeedShare = 0.75f;
// Props are unit boxes in their own frame.
constexpr float FaceCoordinate = 0.5f;
constexpr float FaceTolerance = 5e-5f;

bool IsOnFace(float LocalCoordinate) {
    return std::abs(std::abs(LocalCoordinate) - FaceCoordinate) < FaceTolerance;
}

// The direction in which the face that was hit runs; none when the point lies on no face.
std::optional<Vec2> FindFaceAxis(const FRaycastHit2D& Hit) {
    const Transform& Prop = Hit.Collider->GetTransform();
    const Vec3 Local = Prop.InverseTransformPoint(Vec3(Hit.Point, 0));
    if (IsOnFace(Local.x)) {
        return Prop.GetUp();
    }
    if (IsOnFace(Local.y)) {
        return Prop.GetRight();
    }
    return std::nullopt;
}

}  // namespace

void CombatMovement2D::Move(Vec2 Direction) {
    CurrentMoveDir = Normalized(Direction);
}

void CombatMovement2D::InitAI(AIAgent* MyAgent) {
    Agent = MyAgent;
    bAIControlled = MyAgent != nullptr;
}

void CombatMovement2D::Impulse(Vec2 Direction, float PushSpeed, float Duration) {
    ImpulseDirection = Direction;
    ImpulseSpeed = PushSpeed;
    ImpulseRemainedTime = Duration;
}

void CombatMovement2D::Track(Transform* TrackMeToSet, float TrackTime) {
    TrackMe = TrackMeToSet;
    TrackEndTime = TrackTime < 0 ? TrackTime : static_cast<float>(Time::TimeSinceLevelLoad()) + TrackTime;
}

void CombatMovement2D::Start() {
    MoveMask = Layers::GetMask({GameLayers::Breakable});
    m_Restorer = FindRestorer();
}

// Behaviours of one object update in the order they were added.
Hero* CombatMovement2D::FindRestorer() const {
    Hero* Found = GetComponent<Hero>();
    const std::vector<Behaviour*>& Order = GetObject().GetBehaviours();
    return Found && std::ranges::find(Order, Found) > std::ranges::find(Order, this) ? Found : nullptr;
}

bool CombatMovement2D::IsPutBack() const {
    const Hero* Restorer = m_Restorer.Get();
    return Restorer && Restorer->AIAgent.Get() && Restorer->IsActiveAndEnabled();
}

bool CombatMovement2D::IsPushing() const {
    return ImpulseRemainedTime > 0 && !IsNearlyZero(ImpulseDirection);
}

// Nothing reads the position between the steps and the put-back, so an undone move is left out; a push steps from
// where the travel took the hero, so the travel is taken while a push runs.
// Flattened, so that the step, the slide and the turn come inline: every hero runs this in every frame.
[[gnu::flatten]] void CombatMovement2D::Update() {
    const float DeltaTime = Time::DeltaTime();
    const bool bPutBack = IsPutBack();
    UpdateLookDirection();
    Travel(DeltaTime, bPutBack && !IsPushing());
    Turn(DeltaTime);
    Push(DeltaTime, bPutBack);
}

void CombatMovement2D::UpdateLookDirection() {
    if (!TrackMe) {
        LookAtDir = IsNearlyZero(CurrentMoveDir) ? Vec2(GetTransform().GetUp()) : CurrentMoveDir;
    } else if (TrackEndTime < 0 || TrackEndTime > Time::TimeSinceLevelLoad()) {
        LookAtDir = Vec2(TrackMe->GetPosition()) - GetPlanePosition();
    } else {
        TrackMe = nullptr;
        LookAtDir = CurrentMoveDir;
    }
}

void CombatMovement2D::Travel(float DeltaTime, bool bMoveUndone) {
    Moving = !IsNearlyZero(CurrentMoveDir);
    if (Moving && !bAIControlled) {
        Step(CurrentMoveDir, Speed * DeltaTime, bMoveUndone);
    }
}

// The hero always turns towards its travel; a look target only shows in LookMoveAngleDiff.
void CombatMovement2D::Turn(float DeltaTime) {
    if (IsNearlyZero(LookAtDir)) {
        return;
    }
    Transform& Place = GetTransform();
    const FTurnAngles& Angles = MeasureTurn(Place.GetUp());
    LookMoveAngleDiff = Angles.LookMoveDiff;
    if (Angles.ToMove != 0) {
        Place.RotateWorld(RotationAboutZ(Clamp01(DeltaTime * RotationSpeed) * Angles.ToMove));
    }
}

// A hero that keeps its course and no longer turns meets the same angles frame after frame.
const CombatMovement2D::FTurnAngles& CombatMovement2D::MeasureTurn(Vec2 Up) {
    if (Up == m_Turn.Up && CurrentMoveDir == m_Turn.MoveDir && LookAtDir == m_Turn.LookDir) {
        return m_Turn;
    }
    const float ToMove = SignedAngle(Up, CurrentMoveDir);
    m_Turn = {Up, CurrentMoveDir, LookAtDir, ToMove,
              LookAtDir == CurrentMoveDir ? 0 : ToMove - SignedAngle(Up, LookAtDir)};
    return m_Turn;
}

void CombatMovement2D::Push(float DeltaTime, bool bMoveUndone) {
    if (!IsPushing()) {
        return;
    }
    ImpulseRemainedTime -= DeltaTime;
    if (!bAIControlled) {
        Step(ImpulseDirection, ImpulseSpeed * DeltaTime, bMoveUndone);
    }
}

void CombatMovement2D::Step(Vec2 Dir, float Offset, bool bMoveUndone) {
    if (Offset == 0) {
        return;
    }
    const std::optional<FRaycastHit2D> Hit =
        Physics2D::Raycast(GetPlanePosition(), Dir, ProbeLengths * Offset, MoveMask);
    bObstacleHit = Hit.has_value();
    if (bMoveUndone) {
        return;
    }
    if (Hit) {
        Slide(*Hit, Offset);
    } else {
        Translate(Dir * Offset);
    }
}

void CombatMovement2D::Slide(const FRaycastHit2D& Hit, float MoveOffset) {
    const std::optional<Vec2> FaceAxis = FindFaceAxis(Hit);
    if (!FaceAxis) {
        return;
    }
    const Vec2 Position = GetPlanePosition();
    const Vec2 Along = MeasureSlide(Hit.Point - Position, *FaceAxis);
    if (!Physics2D::Raycast(Position, Along, MoveOffset, MoveMask)) {
        Translate(Along * MoveOffset * SlideSpeedShare);
    }
}

// A hero that slides along a face level with the world's axes meets the same approach frame after frame.
Vec2 CombatMovement2D::MeasureSlide(Vec2 Approach, Vec2 FaceAxis) {
    if (IsSameBits(Approach, m_Slide.Approach) && IsSameBits(FaceAxis, m_Slide.FaceAxis) &&
        IsSameBits(CurrentMoveDir, m_Slide.MoveDir)) {
        return m_Slide.Along;
    }
    // The travel is turned by the angle that lays the approach along the face, whichever way is nearer.
    const float ToAxis = SignedAngle(Approach, FaceAxis);
    m_Slide = {Approach, FaceAxis, CurrentMoveDir,
               Larkspur::ExtensionMethods::Rotate(CurrentMoveDir, std::abs(ToAxis) > 90 ? ToAxis + 180 : ToAxis)};
    return m_Slide.Along;
}

Vec2 CombatMovement2D::GetPlanePosition() const {
    return GetTransform().GetPosition();
}

void CombatMovement2D::Translate(Vec2 Offset) {
    GetTransform().SetPosition(GetTransform().GetPosition() + Vec3(Offset, 0));
}

}  // namespace Gorvane
