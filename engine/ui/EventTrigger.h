#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

// Offers its object's presses as events, for a scene to wire to any component.
class EventTrigger final : public Component, public IPointerHandler {
public:
    Event<const FPointerEvent&> OnDown;
    Event<const FPointerEvent&> OnUp;

private:
    void OnPointerDown(const FPointerEvent& Pointer) override { OnDown.Raise(Pointer); }
    void OnPointerUp(const FPointerEvent& Pointer) override { OnUp.Raise(Pointer); }
};

}  // namespace Engine
