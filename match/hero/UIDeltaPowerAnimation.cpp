/*
 * Restarts a reusable power label: it shows the amount, then rises and shrinks until it hides
 * itself.
 */
#include "match/hero/UIDeltaPowerAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float FloatHeight = 135;

}  // namespace

void UIDeltaPowerAnimation::Move(int Amount) {
    DeltaPowerText->SetNumber(Amount);
    GetObject().SetActive(true);

    Transform& Label = GetTransform();
    // Must precede the resets: a tween left from the last run would keep moving the label and hide
    // it early.
    Tweens::Kill(&Label);
    Label.SetLocalPosition(Vec3(0));
    Label.SetLocalScale(Vec3(1));
    Tweens::LocalMoveY(Label, FloatHeight, Duration);
    Tweens::Scale(Label, 0.f, Duration).SetEase(EEase::InBack).OnComplete([this] { Disable(); });
}

}  // namespace Gorvane
