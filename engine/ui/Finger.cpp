/*
 * Finds controls by name and plays taps and drags on them through the EventSystem, as a real
 * finger would. A search walks the canvases from the topmost down and accepts only controls that a
 * tap at their centre would reach.
 */
#include "engine/ui/Finger.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

// Keeps the first control that can be tapped of the earliest name found so far.
struct FSearch {
    // Names of 63 characters or more share the top bit, so a match of lengths only means that the
    // name is worth comparing.
    explicit FSearch(std::span<const std::string_view> Sought) : Names(Sought) {
        for (const std::string_view Name : Names) {
            Lengths |= LengthBit(Name.size());
        }
    }

    // Most nodes have a name of a length that no sought name has.
    static std::uint64_t LengthBit(std::size_t Length) { return std::uint64_t{1} << std::min<std::size_t>(Length, 63); }
    bool MayBeSought(std::string_view Name) const { return (Lengths & LengthBit(Name.size())) != 0; }
    // Nothing beats the first name, so the walk can stop. An empty list starts out done.
    bool IsDone() const { return BestIndex == 0; }

    std::span<const std::string_view> Names;
    std::uint64_t Lengths = 0;
    Object* Best = nullptr;
    // Must be declared after Names, which it reads; the full size means nothing found yet.
    std::size_t BestIndex = Names.size();
};

void FindUnder(Object& Node, FSearch& Search) {
    if (!Node.IsActiveInHierarchy()) {
        return;
    }
    if (Search.MayBeSought(Node.GetName())) {
        // Only names before the best one are compared, so a later node with the same name does not
        // replace it.
        const std::span<const std::string_view> Earlier = Search.Names.first(Search.BestIndex);
        const std::size_t Index = std::ranges::find(Earlier, Node.GetName()) - Earlier.begin();
        // CanTap makes a hit test of its own, so it comes after the cheaper tests.
        if (Index < Search.BestIndex && Finger::CanTap(Node)) {
            Search.Best = &Node;
            Search.BestIndex = Index;
        }
    }
    for (const Transform* Child : Node.GetTransform().GetChildren()) {
        if (Search.IsDone()) {
            return;
        }
        FindUnder(Child->GetObject(), Search);
    }
}

}  // namespace

bool Finger::CanTap(const Object& Control) {
    // The press must land on this very object: it fails if something covers the centre or a child
    // there has its own handlers.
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
    // Asked first, as the tap may change the interface. The tap is made even when it will not
    // reach the control.
    const bool bReaches = CanTap(Control);
    TapAt(GetCenter(Control));
    return bReaches;
}

bool Finger::Tap(std::string_view Name) {
    const Object* Control = Find(Name);
    return Control && Tap(*Control);
}

Object* Finger::Find(std::string_view Name) {
    return FindFirst({&Name, 1});
}

Object* Finger::FindFirst(std::span<const std::string_view> Names) {
    FSearch Search{Names};
    for (const Canvas* Each : EventSystem::Get().GetCanvases()) {
        if (Search.IsDone()) {
            break;
        }
        FindUnder(Each->GetObject(), Search);
    }
    return Search.Best;
}

Vec2 Finger::GetCenter(const Object& Control) {
    const RectTransform* Rect = Control.GetComponent<RectTransform>();
    return Rect ? Rect->GetScreenRect().GetCenter() : Vec2(Control.GetTransform().GetPosition());
}

void Finger::TapAt(Vec2 Point) {
    // A move of no distance stays below the drag threshold, so the release can count as a click.
    Drag(Point, Point);
}

void Finger::Drag(Vec2 From, Vec2 To) {
    EventSystem& Events = EventSystem::Get();
    Events.Press(From);
    Events.Move(To);
    Events.Release();
}

}  // namespace Engine
