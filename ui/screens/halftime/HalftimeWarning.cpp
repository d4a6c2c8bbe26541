/*
 * Runs the banner as a chain in which the end of one tween starts the next step. It springs up,
 * then moves and shrinks into place, and then a routine counts down. UpdateTimeLeft writes the
 * number that this routine reads at its next tick.
 */
#include "ui/screens/halftime/HalftimeWarning.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float StepDuration = 1;
constexpr float SettledScale = 0.3f;
constexpr int FirstCount = 9;
constexpr float DigitStartScale = 0.5f;
constexpr float DigitEndScale = 1.3f;

}  // namespace

void HalftimeWarning::Show() {
    GetObject().SetActive(true);
    GetTransform().SetLocalScale(Vec3(0));
    Tweens::Scale(GetTransform(), 1, StepDuration).SetEase(ElasticCurve).OnComplete([this] { StepTwo(); });
}

void HalftimeWarning::UpdateTimeLeft(int Seconds) {
    if (GetObject().IsActiveSelf()) {
        // Stored one lower because it appears at the next tick: Seconds of 7 makes the next digit
        // 6, and 1 ends the count there.
        TimeLeft = SaturatingAdd(Seconds, -1);
    }
}

void HalftimeWarning::StepTwo() {
    Tweens::Move(GetTransform(), PositionRef->GetPosition(), StepDuration).OnComplete([this] { StepThree(); });
    Tweens::Scale(GetTransform(), SettledScale, StepDuration);
}

void HalftimeWarning::StepThree() {
    HalfTimeText->GetObject().SetActive(false);
    if (GetObject().IsActiveInHierarchy()) {
        // A count from an earlier Show may still run, and two would both lower TimeLeft.
        m_Count.Stop();
        m_Count = StartRoutine(CountDown());
    }
}

Routine HalftimeWarning::CountDown() {
    TimeLeft = FirstCount;
    while (TimeLeft > 0) {
        Transform& Digit = TimerText->GetTransform();
        Tweens::Kill(&Digit);
        Digit.SetLocalScale(Vec3(DigitStartScale));
        Tweens::Scale(Digit, DigitEndScale, 1);
        TimerText->SetNumber(TimeLeft--);
        co_await WaitForSeconds(1);
    }
    GetObject().SetActive(false);
}

}  // namespace Gorvane
