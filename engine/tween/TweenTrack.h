#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {

// The time of each clock, in the order of EClock.
using FClockReadings = std::array<double, 3>;

// The timing and callbacks of one tween; a subclass says what it changes. By itself it is a plain timer.
class TweenTrack {
public:
    TweenTrack(const Component& Target, float Duration);
    virtual ~TweenTrack() = default;

    bool IsActive() const { return m_State == EState::Playing && m_Target.IsAlive(); }
    // The delay and all the cycles, in seconds; infinite for a tween that loops forever.
    double GetLength() const { return m_Length; }

    // Catches up with the tween's own clock, read from Readings; only for an active tween. One whose clock stands
    // still writes nothing, so it cannot fight with tweens on the other clock.
    void Tick(const FClockReadings& Readings) {
        const double Now = Readings[static_cast<int>(m_Clock)];
        if (Now > m_TickTime) {
            m_TickTime = Now;
            PlayAfterDelay(Now - m_StartTime);
        }
    }
    // Plays to a moment, in seconds since the tween was started.
    void Seek(double Elapsed) {
        if (IsActive()) {
            PlayAfterDelay(Elapsed);
        }
    }
    // Puts the start value back and lets a completed tween play again.
    void Rewind();
    void Kill() { m_State = EState::Killed; }
    void Complete();

protected:
    // Killed, or its target is gone: nothing more may be written or called.
    bool IsCutOff() const { return m_State == EState::Killed || !m_Target.IsAlive(); }

    // The length of one cycle.
    double GetDuration() const { return m_Duration; }
    void SetDuration(double Duration) {
        m_Duration = Duration;
        Measure();
    }

    FCurvedEase m_CurvedEase;

    // Begun, with a duration, an ease and no curve, cycles that restart and no OnUpdate: most tracks once begun.
    // Such a track plays through PlayWith<true>, which leaves out the steps that these make no-ops.
    bool IsPlain() const { return m_bPlain; }
    // Seek for an active tween past its delay; a track with its own Apply plays through PlayWith.
    virtual void Play(double Elapsed);

    // Play, with ApplyAmount in place of Apply: a final track passes its own Apply, to have it inline. Plain is true
    // only for a plain track.
    template <bool Plain, class TApply>
    void PlayWith(double Elapsed, const TApply& ApplyAmount) {
        if (!Plain && !m_bBegun && !Start()) {
            return;
        }
        if (Elapsed + Time::Tolerance < GetLength()) [[likely]] {
            ApplyInCycle<Plain>(ToMoment<Plain>(std::max(0.0, Elapsed - m_Delay)), ApplyAmount);
            if constexpr (!Plain) {
                Notify(m_OnUpdate);
            }
            return;
        }
        Finish();
    }

private:
    friend class Tween;

    // A time played, in cycles.
    struct FMoment {
        int Cycle;
        float Progress;
    };

    enum class EState { Playing, Completed, Killed };

    // Called once, before the first Apply: the moment to read the start value.
    virtual void Begin() {}
    // 0 is the start value and 1 the end value; some eases go beyond both. The empty default is out of line, so that
    // the calls through the table are not guarded by a test against it.
    virtual void Apply(float Amount);

    // A tween in its delay writes nothing; tested before the virtual call, so that a waiting tween makes none.
    void PlayAfterDelay(double Elapsed) {
        if (Elapsed + Time::Tolerance < m_Delay) {
            return;
        }
        Play(Elapsed);
    }
    void SetClock(EClock Clock);
    // Works out the length anew, after a change of the duration, the delay or the cycles.
    void Measure();
    // Works out IsPlain anew, after any change of the settings.
    void Classify();
    // Start, Finish and LeaveCycle are steps that most frames skip; kept out of Play, they leave it fewer registers to
    // save. Start begins the tween and is false when that ended it.
    [[gnu::noinline]] bool Start();
    // Plays the last moment and completes.
    [[gnu::noinline]] void Finish();
    // The cycle that a time after the delay falls in, and the share of it played.
    template <bool Plain>
    FMoment ToMoment(double Played) const {
        const double Cycles = Plain || m_Duration > 0 ? Played / m_Duration : 0;
        // Truncation floors a count of one or more, as FloorToInt does below the top of the int range.
        constexpr double TruncatedBelow = 1 << 30;
        const int Cycle = Cycles < 1 ? 0 : (Cycles < TruncatedBelow ? static_cast<int>(Cycles) : FloorToInt(Cycles));
        return {Cycle, static_cast<float>(Cycles - Cycle)};
    }
    // Within a cycle, eased.
    template <bool Plain>
    float GetAmount(int Cycle, float Progress) const {
        if constexpr (Plain) {
            return EvaluateEase(m_CurvedEase, Progress);
        }
        const bool bBackwards = m_Loop == ELoop::Yoyo && Cycle % 2 == 1;
        const float Position = bBackwards ? 1 - Progress : Progress;
        return m_Curve ? m_Curve->Evaluate(Position) : EvaluateEase(m_CurvedEase, Position);
    }
    // Leaves the cycle that was playing first, when the moment lies in a later one.
    template <bool Plain, class TApply>
    void ApplyInCycle(FMoment Moment, const TApply& ApplyAmount) {
        if (Moment.Cycle > m_Cycle) {
            LeaveCycle(Moment.Cycle);
        }
        ApplyAmount(GetAmount<Plain>(Moment.Cycle, Moment.Progress));
    }
    void ApplyInCycle(FMoment Moment) {
        ApplyInCycle<false>(Moment, [this](float Amount) { Apply(Amount); });
    }
    [[gnu::noinline]] void LeaveCycle(int Cycle);
    void Notify(const Tween::Callback& Function) const {
        if (Function && !IsCutOff()) {
            Function();
        }
    }

    double m_Duration;
    // Read by every play, so kept rather than worked out.
    double m_Length;
    Liveness m_Target;
    EState m_State = EState::Playing;
    EClock m_Clock = EClock::Scaled;
    double m_StartTime = Time::GameTime();
    double m_TickTime = m_StartTime;
    // Set from a float; kept as a double, the type it is compared and added with.
    double m_Delay = 0;
    int m_Cycles = 1;
    int m_Cycle = 0;
    ELoop m_Loop = ELoop::Restart;
    bool m_bBegun = false;
    // Kept rather than worked out, for every play to test once.
    bool m_bPlain = false;
    std::optional<AnimationCurve> m_Curve;
    Tween::Callback m_OnStart;
    Tween::Callback m_OnUpdate;
    Tween::Callback m_OnComplete;
};

}  // namespace Engine
