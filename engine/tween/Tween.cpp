/*
 * Forwards each call on a handle to its track. Changes go through Edit, which does nothing once
 * the tween has ended, so chained calls need no checks. Edit also has the track classify itself
 * again, because its plain state depends on the curve, the loop kind and OnUpdate.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenTrack.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<TweenTrack> Tween::GetTrack() const {
    auto Track = m_Track.lock();
    // Locking is not enough: TweenPlayer keeps an ended track until a later tick removes it.
    return Track && Track->IsActive() ? std::move(Track) : nullptr;
}

template <class TChange>
Tween& Tween::Edit(TChange Change) {
    // Holding the pointer keeps the track alive for Classify, whatever a callback run by Complete
    // does.
    if (const auto Track = GetTrack()) {
        Change(*Track);
        Track->Classify();
    }
    return *this;
}

Tween& Tween::SetEase(EEase Ease) {
    return Edit([&](TweenTrack& Track) {
        Track.m_CurvedEase = FindCurvedEase(Ease);
        Track.m_Curve.reset();
    });
}

Tween& Tween::SetEase(const AnimationCurve& Curve) {
    return Edit([&](TweenTrack& Track) { Track.m_Curve = Curve; });
}

Tween& Tween::SetDelay(float Seconds) {
    return Edit([&](TweenTrack& Track) {
        Track.m_Delay = std::max(0.f, Seconds);
        // The delay and the cycles are part of the length, so both setters measure again.
        Track.Measure();
    });
}

Tween& Tween::SetClock(EClock Clock) {
    return Edit([&](TweenTrack& Track) { Track.SetClock(Clock); });
}

Tween& Tween::SetLoops(int Cycles, ELoop Loop) {
    return Edit([&](TweenTrack& Track) {
        // Counts below 1 other than Forever become 1. Three cycles of 2 seconds after a delay of 1
        // make a length of 7.
        Track.m_Cycles = Cycles == Forever ? Forever : std::max(1, Cycles);
        Track.m_Loop = Loop;
        Track.Measure();
    });
}

Tween& Tween::OnStart(Callback Function) {
    return Edit([&](TweenTrack& Track) { Track.m_OnStart = std::move(Function); });
}

Tween& Tween::OnUpdate(Callback Function) {
    return Edit([&](TweenTrack& Track) { Track.m_OnUpdate = std::move(Function); });
}

Tween& Tween::OnComplete(Callback Function) {
    return Edit([&](TweenTrack& Track) { Track.m_OnComplete = std::move(Function); });
}

bool Tween::IsActive() const {
    return GetTrack() != nullptr;
}

void Tween::Kill() {
    Edit([](TweenTrack& Track) { Track.Kill(); });
}

void Tween::Complete() {
    Edit([](TweenTrack& Track) { Track.Complete(); });
}

}  // namespace Engine
