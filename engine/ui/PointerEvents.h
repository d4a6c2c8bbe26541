#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Positions are screen pixels from the lower left corner.
struct FPointerEvent {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    // The movement since the previous event.
    Vec2 Delta{0};
    bool bDragging = false;
};

// For components that react to a press. A press goes to the touched object or its nearest ancestor that has such
// components, and to all of them; a disabled Behaviour does not count.
class IPointerHandler {
public:
    virtual void OnPointerDown(const FPointerEvent&) {}
    // Wherever the finger is lifted.
    virtual void OnPointerUp(const FPointerEvent&) {}
    // The held finger has slid off the object.
    virtual void OnPointerExit(const FPointerEvent&) {}
    // After OnPointerUp, when the finger was lifted over the object and did not drag.
    virtual void OnPointerClick(const FPointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

// For components that follow a moving finger. They are looked up like pointer handlers but apart from them,
// so a list scrolls under the buttons that it holds.
class IDragHandler {
public:
    virtual void OnDrag(const FPointerEvent&) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace Engine
