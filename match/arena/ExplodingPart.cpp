/*
 * Throws a part along a three-point arc while turning it, and shrinks it away after it has landed.
 * The prop learns of the end through the shrink's callback, so killing the part's tweens also
 * withholds that report.
 */
#include "match/arena/ExplodingPart.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "match/arena/PieceTweens.h"

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float ShrinkSeconds = 0.5f;
// In flight durations.
constexpr float ShrinkDelay = 1.2f;

}  // namespace

void ExplodingPart::Break(Vec2 Direction, const Tween::Callback& OnComplete) {
    Transform& Part = GetExpPart();
    const float Radius = Random::Range(MinRadius, MaxRadius);
    if (bIgnoreVelocity || IsNearlyZero(Direction)) {
        Direction = Normalized(Random::InsideUnitCircle());
    }

    const Vec3 From = Part.GetLocalPosition();
    // The direction is flat, so its y becomes the model's z; the model's y is height.
    const Vec3 To = From + Radius * Vec3(Direction.x, 0, Direction.y);
    const Vec3 Arc[] = {From, (From + To) * 0.5f + Vec3(0, Offset, 0), To};
    PieceTweens::PathAndTurn(Part, Arc, RotateVector, ExpDuration, DefaultEase);
    // The delay outlasts the flight: with an ExpDuration of 1.2 the shrink starts at 1.44 seconds
    // and completes at 1.94.
    Tweens::Scale(Part, 0, ShrinkSeconds).SetDelay(ShrinkDelay * ExpDuration).OnComplete(OnComplete);
}

void ExplodingPart::RevivePiece() {
    Piece::RevivePiece();
    PutBack(GetExpPart(), Vec3(0));
}

// A part that flew on would complete its prop a second time.
void ExplodingPart::OnDisable() {
    Piece::OnDisable();
    Tweens::Kill(ExpPart);
}

Transform& ExplodingPart::GetExpPart() {
    if (!ExpPart) {
        ExpPart = &GetTransform();
    }
    return *ExpPart;
}

}  // namespace Gorvane
