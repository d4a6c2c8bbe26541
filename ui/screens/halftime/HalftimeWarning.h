#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// A halftime banner that springs up, settles in its place and counts nine seconds of game time down.
class HalftimeWarning final : public Engine::Behaviour {
public:
    void Show();
    // Corrects the count while the banner is active.
    void UpdateTimeLeft(int Seconds);

    Engine::Ref<Engine::Text> TimerText;
    Engine::Ref<Engine::Text> HalfTimeText;
    // Where the banner settles.
    Engine::Ref<Engine::Transform> PositionRef;
    // The ease of its entrance.
    Engine::AnimationCurve ElasticCurve;

private:
    void StepTwo();
    void StepThree();
    Engine::Routine CountDown();

    int TimeLeft = 0;
    Engine::RoutineHandle m_Count;
};

}  // namespace Gorvane
