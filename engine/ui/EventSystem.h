#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace Engine {

class Canvas;

// Turns the touches of one finger into pointer events for the interface. The host reports touches between frames,
// and their events are delivered before the call returns. Points are screen pixels from the lower left corner.
class EventSystem final : public Service {
public:
    // Pixels that a held finger must travel before it drags.
    static constexpr float DragThreshold = 10;

    static EventSystem& Get() { return Services::Get<EventSystem>(); }

    // A finger that is still down is lifted first.
    void Press(Vec2 Point);
    void Move(Vec2 Point);
    void Release();

    bool IsPressed() const { return m_bPressed; }
    // Where the finger is, or last was.
    Vec2 GetPointerPosition() const { return m_Pointer.Position; }

    // The topmost object whose graphic stops a touch at Point: later siblings lie over earlier ones, and children
    // over their parent.
    Object* HitTest(Vec2 Point) const;
    // The object whose pointer handlers a press at Point would reach.
    Object* FindPressTarget(Vec2 Point) const;

    // The enabled canvases, topmost first.
    std::vector<Canvas*> GetCanvases() const;
    // The same into Out, which keeps its capacity.
    void GetCanvases(std::vector<Canvas*>& Out) const;

private:
    friend class Canvas;

    std::vector<Canvas*> m_Canvases;
    FPointerEvent m_Pointer;
    Ref<Object> m_PressTarget;
    Ref<Object> m_DragTarget;
    bool m_bPressed = false;
    bool m_bOverPressTarget = false;
};

}  // namespace Engine
