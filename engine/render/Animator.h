#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/PropertyBag.h"

#include <string>
#include <vector>

namespace Engine {

struct FAnimationEvent {
    // Seconds into the clip, from 0 up to but not including its length.
    float Time = 0;
    NameId Name;
};

struct FAnimationClip {
    std::string Name;
    float Length = 1;
    // The clip loops while this float, int or bool is not zero, or plays once when this trigger is set.
    // Without one it is always ready to play.
    NameId Condition{};
    // The float that multiplies the clip's speed, if any.
    NameId SpeedParameter{};
    std::vector<FAnimationEvent> Events{};
};

// Parameters, and a timeline on game time that plays the first clip whose condition holds.
class Animator final : public Behaviour {
public:
    // In order of priority. An animator without clips only keeps its parameters.
    void SetClips(std::vector<FAnimationClip> Clips);
    // Null when no clip plays.
    const FAnimationClip* GetCurrentClip() const { return m_Current; }

    float GetFloat(NameId Name) const { return m_Values.Get(Name); }
    void SetFloat(NameId Name, float Value) { m_bChoiceStale |= m_Values.Set(Name, Value); }
    int GetInteger(NameId Name) const { return m_Integers.Get(Name); }
    void SetInteger(NameId Name, int Value) { m_bChoiceStale |= m_Integers.Set(Name, Value); }
    bool GetBool(NameId Name) const { return GetInteger(Name) != 0; }
    void SetBool(NameId Name, bool bValue) { SetInteger(Name, bValue ? 1 : 0); }

    // A trigger stays set until the clip it starts consumes it.
    bool IsTriggerSet(NameId Name) const { return m_Triggers.Get(Name); }
    void SetTrigger(NameId Name) { m_bChoiceStale |= m_Triggers.Set(Name, true); }
    void ResetTrigger(NameId Name) { m_Triggers.Set(Name, false); }

    // Raised with an event's name as the timeline passes it, at most once a frame for each event.
    Event<NameId> OnAnimationEvent;

protected:
    void Update() override;

private:
    void ChooseClip();
    bool IsReady(const FAnimationClip& Clip) const;
    void Advance(float Seconds);
    // Apart, so that a frame that passes no event stays a short step.
    [[gnu::noinline]] void RaiseEvent(NameId Name) const;

    std::vector<FAnimationClip> m_Clips;
    PropertyBag<float> m_Values;
    PropertyBag<int> m_Integers;
    PropertyBag<bool> m_Triggers;
    const FAnimationClip* m_Current = nullptr;
    float m_ClipTime = 0;
    float m_Speed = 1;
    bool m_bPlaysOnce = false;
    bool m_bChoiceStale = false;
};

}  // namespace Engine
