#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Larkspur {

// Shows the frame rate, measured on real time, in the label on its object.
class FPSDisplay final : public Engine::Behaviour {
public:
    float MeasureInterval = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> TextLabel;
    float ElapsedTime = 0;
    int FramesCount = 0;
};

}  // namespace Larkspur
