/*
 * Switches an animator off on press and back on after the release feedback, as long as bIsOn is
 * set.
 */
#include "ui/framework/NeedClickButton.h"

#include "engine/render/Animator.h"
#include "ui/framework/ButtonAnimation.h"

using namespace Engine;

namespace Larkspur {

void NeedClickButton::TurnOn() {
    ButtonAnimator->SetEnabled(true);
    bIsOn = true;
}

void NeedClickButton::TurnOffForever() {
    bIsOn = false;
    // A resume may still be waiting from the last release; left running, it would switch the
    // animator on again.
    StopAllRoutines();
    ButtonAnimator->SetEnabled(false);
}

void NeedClickButton::OnButtonDown(const FPointerEvent&) {
    if (bIsOn) {
        ButtonAnimator->SetEnabled(false);
    }
}

void NeedClickButton::OnButtonUp(const FPointerEvent&) {
    if (bIsOn) {
        StartRoutine(ResumeAfterRelease());
    }
}

Routine NeedClickButton::ResumeAfterRelease() {
    co_await WaitForSeconds(ButtonAnimation->releaseDurationSec);
    ButtonAnimator->SetEnabled(true);
}

}  // namespace Larkspur
