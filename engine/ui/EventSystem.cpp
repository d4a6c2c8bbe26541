/*
 * Finds what a touch lands on and sends pointer events to its handlers. Press looks down the
 * canvases for the topmost graphic, then up its parents for the objects that handle presses and
 * drags, and keeps both until the next press. Move and Release send to those two, whatever lies
 * under the finger by then. Handlers may change the interface while an event is sent, so targets
 * are held as Ref and tested again before use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

bool Covers(const Object& Node, Vec2 Point) {
    const RectTransform* Rect = Node.GetComponent<RectTransform>();
    return Rect && Rect->ContainsScreenPoint(Point);
}

// True leaves out the node and everything under it. A ScrollRect or RectMask cuts off children
// that reach outside it; under other nodes such children can still be hit.
bool LetsTouchPass(const Object& Node, Vec2 Point) {
    const CanvasGroup* Group = Node.GetComponent<CanvasGroup>();
    return !Node.IsActiveInHierarchy() || (Group && !Group->bBlocksRaycasts) ||
           ((Node.GetComponent<ScrollRect>() || Node.GetComponent<RectMask>()) && !Covers(Node, Point));
}

Object* FindTopmost(Object& Node, Vec2 Point) {
    if (LetsTouchPass(Node, Point)) {
        return nullptr;
    }
    const std::vector<Transform*>& Children = Node.GetTransform().GetChildren();
    // The reverse of the drawing order: last child first, and the node's own graphic only when no
    // child was hit.
    for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child) {
        if (Object* Hit = FindTopmost((*Child)->GetObject(), Point)) {
            return Hit;
        }
    }
    const Graphic* Drawn = Node.GetComponent<Graphic>();
    return Drawn && Drawn->bEnabled && Drawn->bRaycastTarget && Covers(Node, Point) ? &Node : nullptr;
}

template <class THandler>
bool IsListening(const THandler* Handler) {
    // A handler that is not a Behaviour has no switch and so is listening at all times, as
    // EventTrigger is.
    const auto* Switchable = dynamic_cast<const Behaviour*>(Handler);
    return !Switchable || Switchable->IsActiveAndEnabled();
}

template <class THandler>
Object* FindHandlerOwner(Object* Touched) {
    // The nearest object with a listening handler wins; one whose handlers are all disabled leaves
    // the event to its parents.
    for (Object* Each = Touched; Each; Each = Each->GetParent()) {
        if (std::ranges::any_of(Each->GetComponents<THandler>(), IsListening<THandler>)) {
            return Each;
        }
    }
    return nullptr;
}

// Every handler that was listening hears the event, even when an earlier one deactivates the object.
template <class THandler>
void Send(Ref<Object> Target, void (THandler::*Method)(const FPointerEvent&), FPointerEvent Pointer) {
    // Target and Pointer are copies, so a handler that starts a new press does not alter the event
    // being sent.
    if (!Target || !Target->IsActiveInHierarchy()) {
        return;
    }
    std::vector<THandler*> Handlers = Target->GetComponents<THandler>();
    std::erase_if(Handlers, std::not_fn(IsListening<THandler>));
    for (THandler* Handler : Handlers) {
        // An earlier handler may have destroyed the object, and its handlers with it.
        if (Target) {
            (Handler->*Method)(Pointer);
        }
    }
}

}  // namespace

void EventSystem::Press(Vec2 Point) {
    // Comes before the hit test, since the handlers it calls may change what lies under Point.
    Release();
    Object* Touched = HitTest(Point);
    m_Pointer = {.Position = Point, .PressPosition = Point};
    m_PressTarget = FindHandlerOwner<IPointerHandler>(Touched);
    m_DragTarget = FindHandlerOwner<IDragHandler>(Touched);
    m_bOverPressTarget = true;
    m_bPressed = true;
    Send(m_PressTarget, &IPointerHandler::OnPointerDown, m_Pointer);
}

void EventSystem::Move(Vec2 Point) {
    m_Pointer.Delta = Point - std::exchange(m_Pointer.Position, Point);
    if (!m_bPressed) {
        return;
    }
    // Measured from the press, not the last move: steps of 6 and 5 pixels the same way make 11 and
    // start a drag. Once set it stays set, even if the finger comes back.
    m_Pointer.bDragging |= m_DragTarget && glm::distance(Point, m_Pointer.PressPosition) >= DragThreshold;
    if (m_Pointer.bDragging) {
        Send(m_DragTarget, &IDragHandler::OnDrag, m_Pointer);
    }
    // Coming back over the target sends nothing, but sets the flag so that leaving again sends
    // another exit.
    const bool bWasOver = std::exchange(m_bOverPressTarget, m_PressTarget && FindPressTarget(Point) == m_PressTarget);
    if (bWasOver && !m_bOverPressTarget) {
        Send(m_PressTarget, &IPointerHandler::OnPointerExit, m_Pointer);
    }
}

void EventSystem::Release() {
    if (!m_bPressed) {
        return;
    }
    // Cleared before any handler runs, so a Press or Release made by one does not end this touch
    // twice.
    m_bPressed = false;
    m_Pointer.Delta = Vec2(0);
    // Decided before OnPointerUp, whose handlers may move or hide the target.
    const bool bClick = !m_Pointer.bDragging && FindPressTarget(m_Pointer.Position) == m_PressTarget;
    Send(m_PressTarget, &IPointerHandler::OnPointerUp, m_Pointer);
    if (bClick) {
        Send(m_PressTarget, &IPointerHandler::OnPointerClick, m_Pointer);
    }
}

Object* EventSystem::HitTest(Vec2 Point) const {
    if (!FRect{.Max = Application::GetScreenSize()}.Contains(Point)) {
        return nullptr;
    }
    for (const Canvas* Each : GetCanvases()) {
        if (Object* Hit = FindTopmost(Each->GetObject(), Point)) {
            return Hit;
        }
    }
    return nullptr;
}

Object* EventSystem::FindPressTarget(Vec2 Point) const {
    return FindHandlerOwner<IPointerHandler>(HitTest(Point));
}

std::vector<Canvas*> EventSystem::GetCanvases() const {
    std::vector<Canvas*> Sorted;
    GetCanvases(Sorted);
    return Sorted;
}

void EventSystem::GetCanvases(std::vector<Canvas*>& Out) const {
    // Reversed first, so that the stable sort leaves the one enabled last in front among equals.
    // Orders 0, 5, 0 as enabled become 5, then the later 0, then the earlier.
    Out.assign(m_Canvases.rbegin(), m_Canvases.rend());
    // A stable insertion sort, which needs no buffer of its own for a handful of canvases.
    const auto Above = [](const Canvas* Left, const Canvas* Right) { return Left->SortingOrder > Right->SortingOrder; };
    for (auto Each = Out.begin(); Each != Out.end(); ++Each) {
        std::rotate(std::upper_bound(Out.begin(), Each, *Each, Above), Each, Each + 1);
    }
}

}  // namespace Engine
