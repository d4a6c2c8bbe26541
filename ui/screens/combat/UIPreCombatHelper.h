#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Gorvane {

// The countdown before a match: "2", "1", "GO". It serves once, as it uses up its Duration.
class UIPreCombatHelper final : public Engine::Component {
public:
    float Duration = 3;
    Engine::Ref<Engine::Text> TimerText;
    // Hidden during the countdown.
    Engine::Ref<Engine::Object> InGameUI;

    // Run it on a host that outlasts this object's deactivation and is destroyed with it.
    Engine::Routine TimerCoroutine(std::function<void()> Callback);
};

}  // namespace Gorvane
