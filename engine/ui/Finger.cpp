#include "engine/ui/Finger.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

Object* FindUnder(Object& Node, std::string_view Name) {
    if (!Node.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (Node.GetName() == Name && Finger::CanTap(Node)) {
        return &Node;
    }
    for (const Transform* Child : Node.GetTransform().GetChildren()) {
        if (Object* Found = FindUnder(Child->GetObject(), Name)) {
            return Found;
        }
    }
    return nullptr;
}

}  // namespace

bool Finger::CanTap(const Object& Control) {
    if (!Control.IsActiveInHierarchy() || EventSystem::Get().FindPressTarget(GetCenter(Control)) != &Control) {
        return false;
    }
    const Selectable* Clickable = Control.GetComponent<Selectable>();
    return !Clickable || Clickable->AcceptsClicks();
}

bool Finger::Tap(const Object& Control) {
    if (!Control.IsActiveInHierarchy()) {
        return false;
    }
    const bool bReaches = CanTap(Control);
    TapAt(GetCenter(Control));
    return bReaches;
}

bool Finger::Tap(std::string_view Name) {
    const Object* Control = Find(Name);
    return Control && Tap(*Control);
}

Object* Finger::Find(std::string_view Name) {
    for (const Canvas* Each : EventSystem::Get().GetCanvases()) {
        if (Object* Found = FindUnder(Each->GetObject(), Name)) {
            return Found;
        }
    }
    return nullptr;
}

Vec2 Finger::GetCenter(const Object& Control) {
    const RectTransform* Rect = Control.GetComponent<RectTransform>();
    return Rect ? Rect->GetScreenRect().GetCenter() : Vec2(Control.GetTransform().GetPosition());
}

void Finger::TapAt(Vec2 Point) {
    Drag(Point, Point);
}

void Finger::Drag(Vec2 From, Vec2 To) {
    EventSystem& Events = EventSystem::Get();
    Events.Press(From);
    Events.Move(To);
    Events.Release();
}

}  // namespace Engine
