#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <span>
#include <string_view>

namespace Engine {

// Works the interface as a player does, through the event system's hit test; for tests and the headless runner.
// No frame passes during a gesture. A control is given as its object, one of its components or its object's name.
class Finger {
public:
    // Whether a tap on the control's centre would reach it and take effect: it is active, on the screen,
    // uncovered and not locked.
    static bool CanTap(const Object& Control);
    static bool CanTap(const Component& Control) { return CanTap(Control.GetObject()); }
    static bool CanTap(std::string_view Name) { return Find(Name) != nullptr; }

    // Taps the centre of an active control, whatever covers it, and returns what CanTap said beforehand.
    static bool Tap(const Object& Control);
    static bool Tap(const Component& Control) { return Tap(Control.GetObject()); }
    // Taps nothing when no control of the name can be tapped.
    static bool Tap(std::string_view Name);

    // The first control of the name that can be tapped now, or null.
    static Object* Find(std::string_view Name);
    // The first control that can be tapped now of the first name that has one, or null; one walk for all names.
    static Object* FindFirst(std::span<const std::string_view> Names);
    // In screen pixels.
    static Vec2 GetCenter(const Object& Control);

    static void TapAt(Vec2 Point);
    static void Drag(Vec2 From, Vec2 To);
};

}  // namespace Engine
