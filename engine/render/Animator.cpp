/*
 * Plays one clip at a time on a timeline that moves by the frame's time step. Parameter changes
 * and the end of a one-time clip only mark the choice stale; the next Update picks again before it
 * advances, so many changes cost one search. Advancing then raises the events the step passed.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Animator::SetClips(std::vector<FAnimationClip> Clips) {
    m_Clips = std::move(Clips);
    // It points into the clips just replaced.
    m_Current = nullptr;
    m_bChoiceStale = true;
}

// Inline in Update, its only caller, where a call would cost about a third of a frame's step.
[[gnu::always_inline]] inline void Animator::Advance(float Seconds) {
    const FAnimationClip& Clip = *m_Current;
    const float From = m_ClipTime;
    const float To = From + Seconds;
    const bool bReachedEnd = To >= Clip.Length;
    const bool bWrapped = bReachedEnd && !m_bPlaysOnce;
    m_ClipTime = bWrapped ? std::fmod(To, Clip.Length) : To;
    if (bReachedEnd && m_bPlaysOnce) {
        m_Current = nullptr;
        m_bChoiceStale = true;
    }
    for (const FAnimationEvent& Each : Clip.Events) {
        // The span is half open, so an event on a frame's edge is raised once. At length 1, a step
        // from 0.9 to 1.2 raises events from 0.9 on and those before 0.2.
        if ((Each.Time >= From && Each.Time < To) || (bWrapped && Each.Time < To - Clip.Length)) {
            RaiseEvent(Each.Name);
        }
    }
}

void Animator::Update() {
    if (m_bChoiceStale) {
        ChooseClip();
    }
    if (m_Current) {
        Advance(Time::DeltaTime() * m_Speed);
    }
}

void Animator::ChooseClip() {
    m_bChoiceStale = false;
    const auto Chosen = std::ranges::find_if(m_Clips, [this](const FAnimationClip& Clip) { return IsReady(Clip); });
    if (Chosen == m_Clips.end()) {
        m_Current = nullptr;
        return;
    }
    const bool bTriggered = IsTriggerSet(Chosen->Condition);
    if (bTriggered) {
        ResetTrigger(Chosen->Condition);
    }
    // A set trigger restarts even the clip that is playing; otherwise an unchanged choice keeps
    // its time.
    if (bTriggered || m_Current != &*Chosen) {
        m_Current = &*Chosen;
        m_ClipTime = 0;
        m_bPlaysOnce = bTriggered;
    }
    m_Speed = Chosen->SpeedParameter.IsNone() ? 1 : std::max(0.f, GetFloat(Chosen->SpeedParameter));
}

bool Animator::IsReady(const FAnimationClip& Clip) const {
    const NameId Condition = Clip.Condition;
    // A one-time clip stays ready after its trigger is consumed, until it ends.
    return Condition.IsNone() || (m_bPlaysOnce && m_Current == &Clip) || IsTriggerSet(Condition) ||
           GetFloat(Condition) != 0 || GetBool(Condition);
}

void Animator::RaiseEvent(NameId Name) const {
    OnAnimationEvent.Raise(Name);
}

}  // namespace Engine
