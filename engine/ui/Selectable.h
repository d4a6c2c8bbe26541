#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

// Base of the controls that react to a click. The touch is caught by a Graphic on their object or below it.
class Selectable : public Component, public IPointerHandler {
public:
    // A control that is disabled or not interactable still stops touches, and ignores them.
    bool bEnabled = true;
    bool bInteractable = true;

    // Whether a click takes effect: it is active, enabled and interactable, and so is every canvas group over it.
    bool AcceptsClicks() const;

private:
    void OnPointerClick(const FPointerEvent&) final;
    virtual void Activate() = 0;
};

}  // namespace Engine
