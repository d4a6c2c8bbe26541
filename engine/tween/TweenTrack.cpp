#include "engine/tween/TweenTrack.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace Engine {

TweenTrack::TweenTrack(const Component& Target, float Duration)
    : m_CurvedEase(FindCurvedEase(DefaultEase)), m_Duration(std::max(0.f, Duration)), m_Target(Target.GetLiveness()) {
    Measure();
}

void TweenTrack::Measure() {
    m_Length = m_Cycles == Tween::Forever ? std::numeric_limits<double>::infinity() : m_Delay + m_Duration * m_Cycles;
    Classify();
}

void TweenTrack::Classify() {
    m_bPlain = m_bBegun && m_Duration > 0 && !m_Curve && m_Loop == ELoop::Restart && !m_OnUpdate;
}

void TweenTrack::SetClock(EClock Clock) {
    const double Elapsed = Time::Now(m_Clock) - m_StartTime;
    m_Clock = Clock;
    m_TickTime = Time::Now(Clock);
    m_StartTime = m_TickTime - Elapsed;
}

// The cycle that was left reaches its end, so that a sequence drops none of its last steps.
void TweenTrack::LeaveCycle(int Cycle) {
    Apply(GetAmount<false>(m_Cycle, 1));
    m_Cycle = Cycle;
}

void TweenTrack::Apply(float /*Amount*/) {}

void TweenTrack::Play(double Elapsed) {
    PlayWith<false>(Elapsed, [this](float Amount) { Apply(Amount); });
}

void TweenTrack::Finish() {
    ApplyInCycle({m_Cycles - 1, 1});
    // A step of a sequence may have ended it just now.
    if (IsActive()) {
        m_State = EState::Completed;
        Notify(m_OnUpdate);
        Notify(m_OnComplete);
    }
}

void TweenTrack::Rewind() {
    if (!m_bBegun || IsCutOff()) {
        return;
    }
    m_State = EState::Playing;
    m_Cycle = 0;
    ApplyInCycle({0, 0});
}

void TweenTrack::Complete() {
    if (m_Cycles == Tween::Forever) {
        Kill();
    } else {
        Seek(GetLength());
    }
}

// OnStart comes first: it may still set the value that the tween starts from.
bool TweenTrack::Start() {
    Notify(std::exchange(m_OnStart, nullptr));
    if (!IsActive()) {
        return false;
    }
    m_bBegun = true;
    Classify();
    Begin();
    return IsActive();
}

}  // namespace Engine
