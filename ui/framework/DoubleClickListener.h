#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Larkspur {

// Reports two clicks on its object in quick succession.
class DoubleClickListener final : public Engine::Behaviour, public Engine::IPointerHandler {
public:
    using OnDoubleClick = Engine::Event<>::Callback;

    Engine::Event<> EventDoubleClick;
    // Seconds of game time allowed between the two clicks.
    float ClickDelay = 0.5f;

protected:
    void Update() override;

private:
    void OnPointerClick(const Engine::FPointerEvent& Pointer) override;

    float ClickDelayRemained = 0;
    int ClickCount = 0;
};

}  // namespace Larkspur
