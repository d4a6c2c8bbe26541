#include "match/arena/Piece.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTrack.h"

#include <algorithm>

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float MinShrinkDelay = 0.5f;

// A linear LocalMove and a LocalRotate eased by TurnEase that start together and take as long, played by one track
// that writes the bits of both: each step of a piece's fall then costs one track and one write.
Tween MoveAndTurn(Transform& Part, const Vec3& To, const Vec3& ToDegrees, float Duration, EEase TurnEase) {
    struct FWay {
        Vec3 From;
        Vec3 Move;
        Vec3 FromDegrees;
        Vec3 Turn;
    };
    const auto Read = [To, ToDegrees](const Transform& Moved) {
        const Vec3 From = Moved.GetLocalPosition();
        const Vec3 FromDegrees = WrappedAngles(Moved.GetLocalEulerAngles());
        return FWay{From, To - From, FromDegrees, WrappedAngles(ToDegrees - FromDegrees)};
    };
    // The track's own ease is linear, so Amount is the progress itself; a move ends on To exactly.
    const auto Write = [To, TurnCurve = FindCurvedEase(TurnEase)](Transform& Moved, const FWay& Way, float Amount) {
        const Vec3 Position = Amount == 1 ? To : Way.From + Way.Move * Amount;
        const Vec3 Degrees = Way.FromDegrees + Way.Turn * EvaluateEase(TurnCurve, Amount);
        Moved.SetLocalPositionAndRotation(Position, FromEuler(Degrees));
    };
    return PlayValue(Part, Duration, Read, Write).SetEase(EEase::Linear);
}

}  // namespace

void Piece::Start() {
    InitialPos = GetTransform().GetLocalPosition();
    InitialRot = GetTransform().GetLocalRotation();
    MR = GetComponent<MeshRenderer>();
}

void Piece::OnDisable() {
    Tweens::Kill(&GetTransform());
}

void Piece::Break(Vec2 /*Direction*/, const Tween::Callback& OnComplete) {
    const float Spread = Random::Range(MinMaxF.x, MinMaxF.y);
    const Vec3 Axis = Random::OnUnitSphere();
    RotateMF = Axis * Random::Range(-DeltaDegree, DeltaDegree);
    FinalPosition = {Spread * InitialPos.x, 0, Spread * InitialPos.z};

    Transform& Part = GetTransform();
    const float Delay = std::max(0.f, Height - Part.GetLocalPosition().y);
    MoveAndTurn(Part, FinalPosition, RotateMF, Duration, EEase::OutCubic).SetDelay(Delay);
    Tweens::Scale(Part, 0, Duration)
        .SetEase(EEase::InQuint)
        .SetDelay(std::max(MinShrinkDelay, Delay))
        .OnComplete(OnComplete);
}

void Piece::RevivePiece() {
    PutBack(GetTransform(), ToEuler(InitialRot));
}

void Piece::PutBack(Transform& Part, const Vec3& Angles) const {
    Tweens::Kill(&Part);
    Part.SetLocalScale(Vec3(1));
    Part.SetLocalPosition(InitialPos);
    Part.SetLocalEulerAngles(Angles);
}

}  // namespace Gorvane
