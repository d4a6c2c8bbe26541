/*
 * Scales a button down on press and back on release, with one tween at a time. Pointer events set
 * _isDown and start a new tween, which first kills the running one, so that two never pull at the
 * same transform. The scale to return to is fixed in Awake, not read at the press, when the button
 * may still be moving.
 */
#include "ui/framework/ButtonAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Larkspur {
namespace {

// The shares of a release that go to the overshoot and to settling back.
constexpr float OvershootShare = 0.6f;
constexpr float SettleShare = 0.4f;
// In game time.
constexpr float ExitDuration = 0.1f;

}  // namespace

void ButtonAnimation::OnPointerExit(const FPointerEvent& Pointer) {
    // Leaving counts only for a held button that has visibly changed size; z is ignored.
    if (Pointer.bDragging || !_isDown || IsNearlyZero(Vec2(transformToScale->GetLocalScale() - _startScale))) {
        return;
    }
    // Clears the press, so the pointer-up that may follow does not play a release as well.
    _isDown = false;
    KillTween();
    Track(Tweens::Scale(*transformToScale, _startScale, ExitDuration));
}

void ButtonAnimation::Awake() {
    if (!transformToScale) {
        transformToScale = &GetTransform();
    }
    SetStartScale(bSetStartScale ? startScale : transformToScale->GetLocalScale());
}

void ButtonAnimation::OnPointerDown(const FPointerEvent&) {
    _isDown = true;
    PointerDown();
}

void ButtonAnimation::OnPointerUp(const FPointerEvent&) {
    if (std::exchange(_isDown, false)) {
        PointerUp();
    }
}

void ButtonAnimation::PointerDown() {
    RunDownAnimation(_startScale * pressScalePerc);
}

void ButtonAnimation::PointerUp() {
    RunUpAnimation(isScaleUp, _startScale);
}

void ButtonAnimation::OnDestroy() {
    KillTween();
}

void ButtonAnimation::RunDownAnimation(const Vec3& Scale) {
    KillTween();
    Track(Tweens::Scale(*transformToScale, Scale, pressDurationSec).SetClock(EClock::Unscaled));
}

void ButtonAnimation::RunUpAnimation(bool isScaleUpParam, const Vec3& Scale) {
    KillTween();
    if (!isScaleUpParam) {
        return;
    }
    Transform& Target = *transformToScale;
    // With the default values a button at rest scale 1 grows to 1.03 in 0.18 seconds and settles
    // back to 1 in 0.12.
    Sequence Release(Target);
    Release.Append(Tweens::Scale(Target, Scale * releaseScalePerc, OvershootShare * releaseDurationSec));
    Release.Append(Tweens::Scale(Target, Scale, SettleShare * releaseDurationSec));
    Track(Release.SetClock(EClock::Unscaled));
}

void ButtonAnimation::KillTween() {
    _currentTween.Kill();
    // Resets the state by hand, so it is right whether or not a tween was running.
    OnTweenerComplete();
}

void ButtonAnimation::OnTweenerComplete() {
    _currentTween = {};
    _isTweeningInProgress = false;
}

void ButtonAnimation::Track(Tween Started) {
    _currentTween = Started.OnComplete([this] { OnTweenerComplete(); });
    _isTweeningInProgress = true;
}

}  // namespace Larkspur
