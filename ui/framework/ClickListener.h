/*
 * Forwards the engine's pointer click to a public event as a direct call, so subscribers run
 * inside OnPointerClick; the event data is dropped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Larkspur {

// Reports the clicks on its object.
class ClickListener final : public Engine::Component, public Engine::IPointerHandler {
public:
    using OnClick = Engine::Event<>::Callback;

    Engine::Event<> EventOnClick;

private:
    void OnPointerClick(const Engine::FPointerEvent&) override { EventOnClick.Raise(); }
};

}  // namespace Larkspur
