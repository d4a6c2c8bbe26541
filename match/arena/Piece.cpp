/*
 * Scatters a piece of a broken prop and shrinks it to nothing, then stands it back for the next
 * life. Start records the resting place, from which both the scatter and the return are worked
 * out, so it must run before either.
 */
#include "match/arena/Piece.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "match/arena/PieceTweens.h"

#include <algorithm>

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float MinShrinkDelay = 0.5f;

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
    // The piece ends at height 0: a spread of 0.5 takes (2, 3, 4) to (1, 0, 2).
    FinalPosition = {Spread * InitialPos.x, 0, Spread * InitialPos.z};

    Transform& Part = GetTransform();
    // Lower pieces wait longer: with a Height of 2, one at 0.8 waits 1.2 seconds and one at 3 does
    // not wait.
    const float Delay = std::max(0.f, Height - Part.GetLocalPosition().y);
    PieceTweens::MoveAndTurn(Part, FinalPosition, RotateMF, Duration, EEase::OutCubic).SetDelay(Delay);
    Tweens::Scale(Part, 0, Duration)
        .SetEase(EEase::InQuint)
        .SetDelay(std::max(MinShrinkDelay, Delay))
        .OnComplete(OnComplete);
}

void Piece::RevivePiece() {
    PutBack(GetTransform(), ToEuler(InitialRot));
}

void Piece::PutBack(Transform& Part, const Vec3& Angles) const {
    // A tween still running would overwrite the values set below.
    Tweens::Kill(&Part);
    Part.SetLocalScale(Vec3(1));
    Part.SetLocalPosition(InitialPos);
    Part.SetLocalEulerAngles(Angles);
}

}  // namespace Gorvane
