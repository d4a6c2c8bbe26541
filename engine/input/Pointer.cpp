/*
 * Hands a touch to the event system first, then to a stick if the press found no control.
 */
#include "engine/input/Pointer.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/Joystick.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

// Reads as null once its run ends.
Ref<Joystick> HeldStick;

}  // namespace

void Pointer::Press(Vec2 Point) {
    // A second press without a lift first ends the earlier touch, so its stick is let go.
    Release();
    EventSystem& Events = EventSystem::Get();
    // Looked up before the press is delivered, so nothing the press changes can affect the answer.
    const bool bOnControl = Events.FindPressTarget(Point) != nullptr;
    Events.Press(Point);
    if (Joystick* Stick = bOnControl ? nullptr : Object::FindFirstOfType<Joystick>()) {
        Stick->Hold(Point);
        HeldStick = Stick;
    }
}

void Pointer::Move(Vec2 Point) {
    EventSystem::Get().Move(Point);
    if (HeldStick) {
        HeldStick->DragTo(Point);
    }
}

void Pointer::Release() {
    EventSystem::Get().Release();
    if (HeldStick) {
        HeldStick->LetGo();
    }
    HeldStick = nullptr;
}

}  // namespace Engine
