#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// A number that floats up from a hero's overlay and shrinks away.
class UIDeltaPowerAnimation final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> DeltaPowerText;
    float Duration = 1;

    // Starts over when the label is still floating.
    void Move(int Amount);
    void Disable() { GetObject().SetActive(false); }
};

}  // namespace Gorvane
