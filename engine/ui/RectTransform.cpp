/*
 * Works out a rectangle from its parent's: the size is the span of the anchors plus the size
 * delta, the place is the Transform's local position measured from the anchor point. No result is
 * stored, so each getter reads the parents anew. The layout setters go through Reshape, which
 * notes the old anchor point and rectangle before it writes the fields; Follow then shifts this
 * object and the rectangles below it so that their anchored positions hold.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

namespace Engine {

RectTransform& RectTransform::Of(Object& Owner) {
    RectTransform* Existing = Owner.GetComponent<RectTransform>();
    return Existing ? *Existing : Owner.AddComponent<RectTransform>();
}

Vec2 RectTransform::GetAnchoredPosition() const {
    return Vec2(GetTransform().GetLocalPosition()) - GetAnchorPoint(GetParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 Position) {
    Transform& Own = GetTransform();
    Own.SetLocalPosition(Vec3(Position + GetAnchorPoint(GetParentRect()), Own.GetLocalPosition().z));
}

void RectTransform::SetAnchors(Vec2 Min, Vec2 Max) {
    Reshape(Min, Max, m_Pivot, m_SizeDelta);
}

void RectTransform::SetPivot(Vec2 Pivot) {
    Reshape(m_AnchorMin, m_AnchorMax, Pivot, m_SizeDelta);
}

void RectTransform::SetSizeDelta(Vec2 SizeDelta) {
    Reshape(m_AnchorMin, m_AnchorMax, m_Pivot, SizeDelta);
}

void RectTransform::Stretch() {
    Reshape(Vec2(0), Vec2(1), m_Pivot, Vec2(0));
    // Reshape has kept the old anchored position, which would leave the rectangle off centre by
    // that much.
    SetAnchoredPosition(Vec2(0));
}

FRect RectTransform::GetRect() const {
    // With the anchors together the parent's size would be multiplied by zero, so an empty
    // rectangle will do and the walk up the parents ends here.
    return GetRectWithin(m_AnchorMin == m_AnchorMax ? FRect{} : GetParentRect());
}

FRect RectTransform::GetScreenRect() const {
    const FRect Local = GetRect();
    const auto ToScreen = [this](float X, float Y) { return Vec2(GetTransform().TransformPoint({X, Y, 0})); };
    const Vec2 First = ToScreen(Local.Min.x, Local.Min.y);
    FRect Bounds{First, First};
    // A turned rectangle's corners come out in any order, so all four widen the bounds, which may
    // then be larger than the rectangle itself.
    for (const Vec2 Corner :
         {ToScreen(Local.Max.x, Local.Min.y), ToScreen(Local.Min.x, Local.Max.y), ToScreen(Local.Max.x, Local.Max.y)}) {
        Bounds = {glm::min(Bounds.Min, Corner), glm::max(Bounds.Max, Corner)};
    }
    return Bounds;
}

bool RectTransform::ContainsScreenPoint(Vec2 Point) const {
    const Transform& Own = GetTransform();
    const Vec3 Scale = Own.GetScale();
    // A zero scale cannot be undone, and such a rectangle contains no point. The test is made in
    // local space, so it stays exact for a turned rectangle.
    return Scale.x != 0 && Scale.y != 0 &&
           GetRect().Contains(Vec2(Own.InverseTransformPoint(Vec3(Point, Own.GetPosition().z))));
}

// A parent without a rectangle counts as a point.
FRect RectTransform::GetParentRect() const {
    const Transform* Parent = GetTransform().GetParent();
    const RectTransform* ParentRect = Parent ? Parent->GetComponent<RectTransform>() : nullptr;
    return ParentRect ? ParentRect->GetRect() : FRect{};
}

FRect RectTransform::GetRectWithin(const FRect& Parent) const {
    // In a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give a width of 180, which
    // a pivot of 0.5 spreads from -90 to 90.
    const Vec2 Size = Parent.GetSize() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot * Size, (1.f - m_Pivot) * Size};
}

Vec2 RectTransform::GetAnchorPoint(const FRect& Parent) const {
    // The pivot picks the point between the anchors: in a parent from -100 to 100, anchors at 0.25
    // and 0.75 with a pivot of 1 give the share 0.75, which is 50.
    return Parent.Min + Parent.GetSize() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Reshape(Vec2 AnchorMin, Vec2 AnchorMax, Vec2 Pivot, Vec2 SizeDelta) {
    // Both must be read before the fields change, since they are computed from them.
    const Vec2 OldAnchorPoint = GetAnchorPoint(GetParentRect());
    const FRect OldRect = GetRect();
    m_AnchorMin = AnchorMin;
    m_AnchorMax = AnchorMax;
    m_Pivot = Pivot;
    m_SizeDelta = SizeDelta;
    Follow(OldAnchorPoint, OldRect);
}

// Moves along with the anchor point, then lets the children follow this rectangle's change.
void RectTransform::Follow(Vec2 OldAnchorPoint, const FRect& OldRect) {
    // The local position is still the old one, so taking off the old anchor point gives the
    // anchored position to keep.
    SetAnchoredPosition(Vec2(GetTransform().GetLocalPosition()) - OldAnchorPoint);
    for (const Transform* Child : GetTransform().GetChildren()) {
        if (RectTransform* ChildRect = Child->GetComponent<RectTransform>()) {
            // The child's own fields are unchanged, so its former layout can be rebuilt from this
            // rectangle's former one. When the right edge goes from 50 to 100, a child anchored to
            // it moves by 50.
            ChildRect->Follow(ChildRect->GetAnchorPoint(OldRect), ChildRect->GetRectWithin(OldRect));
        }
    }
}

}  // namespace Engine
