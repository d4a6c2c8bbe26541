#include "engine/tween/TweenTrack.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace Engine {

TweenTrack::TweenTrack(const Component& Target, float Duration)
    : m_Duration(std::max(0.f, Duration)), m_Target(Target.GetLiveness()) {
    Measure();
}

void TweenTrack::Measure() {
    m_Length = m_Cycles == Tween::Forever ? std::numeric_limits<double>::infinity() : m_Delay + m_Duration * m_Cycles;
}

void TweenTrack::SetClock(EClock Clock) {
    const double Elapsed = Time::Now(m_Clock) - m_StartTime;
    m_Clock = Clock;
    m_TickTime = Time::Now(Clock);
    m_StartTime = m_TickTime - Elapsed;
}

inline void TweenTrack::ApplyInPlace(int Cycle, float Progress) {
    const bool bBackwards = m_Loop == ELoop::Yoyo && Cycle % 2 == 1;
    const float Position = bBackwards ? 1 - Progress : Progress;
    Apply(m_Curve ? m_Curve->Evaluate(Position) : EvaluateEase(m_Ease, Position));
}

// The cycle that was left reaches its end, so that a sequence drops none of its last steps.
void TweenTrack::LeaveCycle(int Cycle) {
    ApplyInPlace(m_Cycle, 1);
    m_Cycle = Cycle;
}

inline void TweenTrack::ApplyInCycle(int Cycle, float Progress) {
    if (Cycle > m_Cycle) {
        LeaveCycle(Cycle);
    }
    ApplyInPlace(Cycle, Progress);
}

inline void TweenTrack::ApplyAt(double Played) {
    const double Cycles = m_Duration > 0 ? Played / m_Duration : 0;
    // Truncation floors a count of one or more, as FloorToInt does below the top of the int range.
    constexpr double TruncatedBelow = 1 << 30;
    const int Cycle = Cycles < 1 ? 0 : (Cycles < TruncatedBelow ? static_cast<int>(Cycles) : FloorToInt(Cycles));
    ApplyInCycle(Cycle, static_cast<float>(Cycles - Cycle));
}

void TweenTrack::Play(double Elapsed) {
    if (Elapsed + Time::Tolerance < m_Delay || (!m_bBegun && !Start())) {
        return;
    }
    if (Elapsed + Time::Tolerance < GetLength()) [[likely]] {
        ApplyAt(std::max(0.0, Elapsed - m_Delay));
        Notify(m_OnUpdate);
        return;
    }
    Finish();
}

void TweenTrack::Finish() {
    ApplyInCycle(m_Cycles - 1, 1);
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
    ApplyInCycle(0, 0);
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
    Begin();
    return IsActive();
}

}  // namespace Engine
